/*
 * Runs rounds in which pieces from a sliding bar are dragged onto targets. `nextStep` either lays
 * out the pieces left from the current round or fetches a new one, pairs it, lets the page dress
 * it and shows it. Each correct match checks how many pieces remain, which leads to the second
 * half or to the end of the round. The end slides the bar out and schedules the next `nextStep`.
 * The piece list and the counts set in `showStep` carry this state, so `showStep` must run before
 * the bar is filled.
 */
#include "pages/common/SideBarPage.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "core/Motion.h"
#include "templates/Puzzles.h"
#include "templates/SideStrip.h"

namespace fennimo {
namespace {

constexpr int kTargetZ = 1;
constexpr float kBarSeconds = 1;

}  // namespace

void SideBarPage::addSideBar() {
  // Each change draws from those left, so their order does not matter.
  backgrounds_.resize(std::max(0, scenery_.backgrounds));
  // Three backgrounds give the numbers 1, 2 and 3, matching the file names.
  std::iota(backgrounds_.begin(), backgrounds_.end(), 1);
  changeBg();
  bar_ = addSideStrip(*this, scenery_.bar);
  scaleSideStrip(*bar_, getSfondo()->getScale());
  bar_->setPositionX(getScreenSize().width + bar_->getBoundingBox().size.width);
}

// Null once the numbers run out. Each number is erased as it is used, so no background comes
// twice, and the caller has to fade the sprite in.
Sprite* SideBarPage::takeBackground() {
  if (backgrounds_.empty()) return nullptr;
  const auto taken = backgrounds_.begin() + randomBelow(std::ssize(backgrounds_));
  Sprite* background =
      addProp(fmt::format("{}{}.jpg", scenery_.backgroundStem, *taken), onSfondo(0.5f, 0.5f));
  backgrounds_.erase(taken);
  background->setOpacity(0);
  return background;
}

void SideBarPage::changeBg() {
  if (Sprite* background = takeBackground()) background->runAction(fadeTo(0.5f, 255));
}

void SideBarPage::changeBgAfter(float seconds) {
  Sprite* background = takeBackground();
  if (!background) return;
  // Decoded on a worker meanwhile: a whole background decoded in the frame that first shows it stalls that
  // frame.
  background->setVisible(false);
  if (Texture* picture = background->getTexture()) picture->prefetch();
  runAfter(seconds, [background] {
    background->setVisible(true);
    background->runAction(fadeTo(0.5f, 255));
  });
}

bool SideBarPage::nextStep() {
  // Pieces still in the list mean that only the first half is done, so all that remain go on the
  // bar.
  if (!assObjectListA_.empty()) {
    shown_ = std::ssize(assObjectListA_);
  } else {
    // Goes on past rounds that pairing or the page has left without pieces, until the template has
    // no more.
    do {
      if (!AssociationPage::nextStep()) return false;
      pairUp();
      dressStep();
    } while (assObjectListA_.empty());
    showStep();
  }
  layOnBar();
  return true;
}

// Rebuilds both lists in target order, so that equal indices belong together: targets X, Y with
// pieces y, x give pieces x, y. A piece is erased from the spares once matched, so it serves one
// target only.
void SideBarPage::pairUp() {
  // A piece without a target would stay on the bar for good, and the round would never end.
  AssociationObjects spare = std::exchange(assObjectListA_, {});
  AssociationObjects targets = std::exchange(assObjectListB_, {});
  for (const auto& target : targets) {
    const auto piece = std::ranges::find_if(spare, [&](const auto& a) { return a->belongsWith(*target); });
    if (piece == spare.end()) {
      target->removeFromParent();
      continue;
    }
    assObjectListA_.push_back(*piece);
    assObjectListB_.push_back(target);
    spare.erase(piece);
  }
  for (const auto& piece : spare) piece->removeFromParent();
}

void SideBarPage::showStep() {
  total_ = std::ssize(assObjectListA_);
  shown_ = firstHalf(total_);
  // With 5 pieces and a first half of 2, this is 3, the count at which `eventAssociationOk` lays
  // out the rest.
  secondHalf_ = total_ - shown_;
  stepShown_ = getNstep();
  for (int i = 0; const auto& target : assObjectListB_) {
    target->setOpacity(0);
    placeByTopLeft(*target, target->getPosition());
    getSfondo()->addChild(target, kTargetZ);
    target->runAction(fadeTo(0.5f, 255));
    dressTarget(*target, i++);
  }
  slideBar(getScreenSize().width);
  // The first background came with `addSideBar`. The wait outlasts the bar's slide of 1 s.
  if (stepShown_ > 1) changeBgAfter(1.6f);
}

void SideBarPage::layOnBar() {
  const float width = 0.7f * bar_->getBoundingBox().size.width;
  const float height = 0.27f * getScreenSize().height;
  offerOnStrip(*this, *bar_, assObjectListA_, shown_,
               [&](const Node& piece) { return fitOnStrip(piece, width, height); });
  // The pieces on the bar are the first `shown_` of the list; the second bound guards against a
  // shorter list.
  for (int k = 0; k < shown_ && k < std::ssize(assObjectListA_); ++k)
    labelPiece(*assObjectListA_[k], *assObjectListA_[k]);
}

void SideBarPage::eventAssociationTouchBegan(AssociationObject* a) {
  // The original hides while its copy follows the finger, and the copy needs a label of its own.
  a->setVisible(false);
  if (Node* copy = getcurrentObj()) labelPiece(*copy, *a);
  playSound("detach.mp3");
}

void SideBarPage::eventAssociationOk(AssociationObject* a, AssociationObject* b) {
  a->removeFromParent();
  b->removeFromParent();
  playSound("attach.mp3");
  const int left = std::ssize(assObjectListA_);
  // Tested first, because `nextStep` on an empty list would skip `endStep` and build a new round
  // at once.
  if (left == 0) {
    endStep();
  } else if (left == secondHalf_) {
    nextStep();
  }
}

void SideBarPage::endStep() {
  playSound("puff.mp3");
  slideBar(getScreenSize().width + bar_->getBoundingBox().size.width);
  // The second round is meant to lead on at once, without the cheer.
  if (stepShown_ == 2) return runAfter(0.5f, [this] { nextStep(); });
  cheerStep();
  runAfter(3, [this] { nextStep(); });
}

void SideBarPage::cheerStep() { playSound(fmt::format("sound_pimbo_happy_{}.mp3", 6 + randomBelow(3))); }

// Replaces a slide still under way, so that two moves do not pull the bar at once.
void SideBarPage::slideBar(float x) { runInstead(*bar_, moveTo(kBarSeconds, {x, 0})); }

}  // namespace fennimo
