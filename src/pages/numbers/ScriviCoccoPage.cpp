/*
 * Runs rounds in two parts: pieces are matched to their places, then leaks open in the number and
 * are plugged and counted one by one. nextStep() lays everything out with the targets and leaks
 * unseen, piecesPlaced() opens the leaks, and onPerditaClick() counts plasters in count_ until the
 * last one leads to endStep(), which schedules the next round. A leak carries its plaster and two
 * sprays as tagged children, and the plaster's opacity is the state that counts: 255 means
 * plugged.
 */
#include "pages/numbers/ScriviCoccoPage.h"

#include <algorithm>
#include <span>
#include <utility>

#include "PLOVA/controls/PLOVA_TouchObject.h"
#include "PLOVA/host/PLOVA_AudioEngine.h"
#include "pages/common/HintWiggle.h"
#include "pages/common/Numerals.h"

namespace fennimo {
namespace {

/// Where a number's picture has its top-left corner, and where its leaks open, in the background's pixels.
struct NumberLayout {
  Vec2 number;
  std::span<const Vec2> leaks;
};

// Each list has as many points as its number, so the count of plasters ends on the number shown.
constexpr Vec2 kLeaksOf1[] = {{920, 620}};
constexpr Vec2 kLeaksOf2[] = {{910, 770}, {1000, 430}};
constexpr Vec2 kLeaksOf3[] = {{930, 770}, {1080, 450}, {930, 215}};
constexpr Vec2 kLeaksOf4[] = {{700, 680}, {810, 430}, {970, 610}, {930, 215}};
constexpr Vec2 kLeaksOf5[] = {{700, 680}, {680, 400}, {1040, 510}, {930, 215}, {1080, 800}};
constexpr NumberLayout kLayouts[] = {
    {{629, 901}, kLeaksOf1}, {{633, 852}, kLeaksOf2}, {{635, 846}, kLeaksOf3},
    {{578, 913}, kLeaksOf4}, {{617, 884}, kLeaksOf5},
};

/// Null past the numbers that have a layout.
const NumberLayout* layoutOf(int number) {
  // Number 5 takes kLayouts[4]; 0 and 6 give null.
  return number >= 1 && number <= std::ssize(kLayouts) ? &kLayouts[number - 1] : nullptr;
}

/// When the pieces have grown on the bar.
constexpr float kPiecesSeconds = 2;

// Takes 2.3 s in all, which fits in the 3 s that endStep() waits before the next round.
ActionPtr fadeAway() { return sequence(delay(2), fadeTo(0.3f, 0), removeSelf()); }

// Null until runAnimSpruzzo() has run once for this leak, which isSquirting() relies on.
Sprite* sprayOf(const Node& leak, int index) {
  return leak.getChildByTag<Sprite>(ScriviCoccoPage::kSprayTags[index]);
}

}  // namespace

// The leak sound loops in the shared audio engine and has to be stopped by its id, which goes with
// the page.
ScriviCoccoPage::~ScriviCoccoPage() { stopEffectSpruzzo(); }

bool ScriviCoccoPage::init() {
  if (!MascotAssociationPage::init()) return false;
  playTheme("maintheme_3.mp3");
  loadSfondo();
  mascot_ = addMascot({.skeleton = "skin_ESAGONO_Numbers",
                       .skin = "coccodrillo",
                       .scale = 0.16f,
                       .at = {0.265f, 0.17f},
                       .mirrored = true,
                       .z = 3});
  // It sticks out past the right edge.
  bar_ = addSprite(*this, "scrivi_cocco_barra.png", {0, 0}, 0, {1, 0});
  // The anchor is the bottom right corner, so a bar picture 400 wide has its right edge 140 past
  // the window's.
  bar_->setPosition({getScreenSize().width + 0.35f * bar_->getContentSize().width, 0});
  bar_->setScale(getSfondo()->getScale());
  nextStep();
  addCelebration({.pictures = balloonSet("balloons_", 6),
                  .modality = BalloonsModality::Rising,
                  .balloonScale = 0.3f,
                  .timeSpeed = 0.6f});
  mascot_->startFSM();
  trackScreen("ScriviCocco Numbers");
  return true;
}

bool ScriviCoccoPage::nextStep() {
  // A round cannot start while the last one still has pieces to place.
  if (!assObjectListA_.empty()) return false;
  if (!MascotAssociationPage::nextStep()) return false;
  count_ = 0;
  showNumber();
  addLeaks();
  placeTargets();
  bringPieces();
  // Nothing to place is all placed.
  if (assObjectListA_.empty()) runAfter(kPiecesSeconds, [this] { piecesPlaced(); });
  return true;
}

void ScriviCoccoPage::showNumber() {
  const int n = getNstep();
  const std::string voice = numberVoice(n);
  const NumberLayout* layout = layoutOf(n);
  // A number without a layout has no picture and no leaks, but its voice is still heard.
  if (!layout) {
    runAfter(1, [voice] { playSound(voice); });
    return;
  }
  number_ = addProp(fmt::format("scrivi_cocco_{}.png", n), layout->number, 0, {0, 1});
  number_->setOpacity(0);
  number_->runAction(sequence(fadeTo(1, 255), soundEffect(voice)));
}

void ScriviCoccoPage::addLeaks() {
  const NumberLayout* layout = layoutOf(getNstep());
  if (!layout) return;
  int plaster = 0;
  for (Vec2 point : layout->leaks) {
    PLOVA_TouchObject* leak =
        getSfondo()->addChild(create<PLOVA_TouchObject>("scrivi_cocco_spruzzo_1.png"), 1);
    // Counted before the null check, so a leak that could not be made does not shift the plaster
    // pictures of those after it.
    ++plaster;
    if (!leak) continue;
    leak->setPosition(point);
    // An unseen leak ignores taps, since isSquirting() asks for some opacity.
    leak->setOpacity(0);
    leak->setSelectorPressed([this, leak] { onPerditaClick(*leak); });
    Sprite* patch = addSprite(*leak, fmt::format("scrivi_cocco_cerotti_{}.png", plaster),
                              pointInContent(*leak, 0.5f, 0.5f), 1);
    patch->setTag(kPlasterTag);
    patch->setOpacity(0);
    leaks_.push_back(leak);
  }
}

void ScriviCoccoPage::placeTargets() {
  for (const auto& target : assObjectListB_) {
    // The data gives a target's top-left corner.
    const Size size = target->getContentSize();
    // A corner at (300, 500) with a size of 100 by 60 becomes the centre (350, 470).
    target->placeAt(target->getPosition() + Vec2{size.width / 2, -size.height / 2});
    target->setVisible(false);
    getSfondo()->addChild(target);
  }
}

void ScriviCoccoPage::bringPieces() {
  const Size screen = getScreenSize();
  const float barWidth = bar_->getBoundingBox().size.width;
  float slot = 0.5f;
  for (const auto& piece : assObjectListA_) {
    // With a bar 300 wide, a piece of 200 by 100 gets the scale 0.4 * 300 / 200 = 0.6. In a window
    // 900 high, a piece of 100 by 200 gets 0.18 * 900 / 200 = 0.81.
    const Size size = piece->getContentSize();
    // Without the bar's picture a wide piece has nothing to measure by, and takes the tall pieces' rule.
    const float scale = size.width > size.height && barWidth > 0 ? 0.4f * barWidth / size.width
                                                                 : 0.18f * screen.height / size.height;
    // On a small window the bar shows little of itself, and a piece would stand past the edge.
    const float x =
        std::min(bar_->getPositionX() - 0.75f * barWidth, screen.width - 0.5f * scale * size.width);
    // The slots start at a half, so in a window 900 high the first three pieces stand at 150, 450
    // and 750.
    piece->placeAt({x, screen.height / 3 * slot++});
    piece->setScale(0);
    addChild(piece);
    piece->runAction(sequence(delay(kPiecesSeconds), scaleTo(0.5f, scale)));
  }
  runAction(sequence(delay(kPiecesSeconds), soundEffect("slide_whistle_up.mp3")));
}

// The matched piece must already be out of assObjectListA_ when this runs: the test at the end
// takes an empty list to mean that all are placed.
void ScriviCoccoPage::eventAssociationOk(AssociationObject* a, AssociationObject* b) {
  mascot_->setRandomIdleEnabled(true);
  a->removeFromParent();
  b->setVisible(true);
  placedTargets_.push_back(b);
  playSound("attach.mp3");
  if (assObjectListA_.empty()) piecesPlaced();
}

void ScriviCoccoPage::eventAssociationUncorrected(AssociationObject* a, AssociationObject* b) {
  // The crocodile lets a piece held over another place go by.
  AssociationPage::eventAssociationUncorrected(a, b);
}

void ScriviCoccoPage::piecesPlaced() {
  mascot_->handleInput(BruminoObject::happynessAnimation());
  playSound(numberVoice(getNstep(), NumberVoice::Cheering));
  // Without leaks there is no second part, and the round ends here.
  if (leaks_.empty()) return endStep();
  for (int k = 0; k < std::ssize(leaks_); ++k) {
    // The leaks open in turn, the first three after 0.5, 0.8 and 1.1 s, and each starts to spray
    // once it has faded in.
    leaks_[k]->runAction(sequence(delay(0.5f + 0.3f * k), fadeTo(0.2f, 255),
                                  call([this] { playEffectSpruzzo(); }),
                                  callWithNode([this](Node& leak) { runAnimSpruzzo(leak); })));
  }
}

void ScriviCoccoPage::playEffectSpruzzo() {
  // One loop for all the leaks.
  if (leakSoundId_ == -1) leakSoundId_ = PLOVA_AudioEngine::sharedInstance().playEffect("leak.mp3", true);
}

void ScriviCoccoPage::stopEffectSpruzzo() {
  // The id is reset in the same step, so that the next round's first leak can start the loop
  // again.
  PLOVA_AudioEngine::sharedInstance().stopEffect(std::exchange(leakSoundId_, -1));
}

// Plays one pass of the spray and then calls itself from the first spray's last action, with new
// sizes, flips and times. The sprays are made on the first pass and reused after it.
void ScriviCoccoPage::runAnimSpruzzo(Node& leak) {
  if (!sprayOf(leak, 0)) {
    const Vec2 middle = pointInContent(leak, 0.5f, 0.5f);
    addSprite(leak, "scrivi_cocco_spruzzo_2.png", middle)->setTag(kSprayTags[0]);
    addSprite(leak, "scrivi_cocco_spruzzo_3.png", middle)->setTag(kSprayTags[1]);
    for (int i = 0; i < 2; ++i) sprayOf(leak, i)->setOpacity(0);
  }
  std::uint32_t r[6];
  for (std::uint32_t& number : r) number = random32();
  // Maps 0 to 0 and 9999 to the full range, so the scales run from 0.7 to 0.9 and the times from
  // 0.4 to 0.65 s.
  const auto share = [](std::uint32_t number, float range) { return (number % 10000) * range / 9999; };
  Sprite* first = sprayOf(leak, 0);
  Sprite* second = sprayOf(leak, 1);
  first->setFlippedX(r[4] % 2 == 1);
  second->setFlippedX(r[5] % 2 == 1);
  first->setScale(0.7f + share(r[2], 0.2f));
  second->setScale(0.7f + share(r[3], 0.2f));
  leak.runAction(sequence(fadeTo(0.2f, 150), fadeTo(0.2f, 255)));
  const float g = 0.4f + share(r[0], 0.25f);
  const float k = 0.4f + share(r[1], 0.25f);
  // One spray fades out while the other fades in. Both take g + k, say 0.5 + 0.6 = 1.1 s, so the
  // second has finished when the next pass begins.
  first->runAction(sequence(fadeTo(g, 0), fadeTo(k, 180), call([this, &leak] { runAnimSpruzzo(leak); })));
  second->runAction(sequence(fadeTo(k, 180), fadeTo(g, 0)));
}

// True only between the first spray and the plaster, so a tap too early, or a second tap on a
// plugged leak, is not counted.
bool ScriviCoccoPage::isSquirting(const Node& leak) {
  const Node* plaster = leak.getChildByTag<Node>(kPlasterTag);
  return leak.getOpacity() > 0 && plaster && plaster->getOpacity() < 255 && sprayOf(leak, 0) &&
         sprayOf(leak, 1);
}

void ScriviCoccoPage::onPerditaClick(PLOVA_TouchObject& leak) {
  if (count_ == std::ssize(leaks_) || !isSquirting(leak)) return;
  Node* plaster = leak.getChildByTag<Node>(kPlasterTag);
  // A hint may be showing this plaster; left running, it would hide it again or change its size.
  plaster->stopAllActions();
  plaster->setScale(1);
  plaster->setOpacity(255);
  playSound("tap.mp3");
  for (Sprite* node : {static_cast<Sprite*>(&leak), sprayOf(leak, 0), sprayOf(leak, 1)}) {
    // Stopping the first spray also ends the repeated passes, because the call for the next one is
    // among its actions.
    node->stopAllActions();
    node->runAction(fadeTo(0.2f, 0));
  }
  // With three leaks the voice says 1 and 2 plainly and cheers 3.
  const bool last = ++count_ == std::ssize(leaks_);
  playSound(numberVoice(count_, last ? NumberVoice::Cheering : NumberVoice::Plain));
  if (!last) return;
  stopEffectSpruzzo();
  endStep();
}

void ScriviCoccoPage::endStep() {
  for (const auto& target : placedTargets_) target->runAction(fadeAway());
  if (number_) number_->runAction(fadeAway());
  for (const auto& leak : leaks_) {
    leak->runAction(fadeAway());
    // The leak has already faded, but its plaster is still at 255 and needs a fade of its own. It
    // is removed along with the leak.
    if (Node* plaster = leak->getChildByTag<Node>(kPlasterTag))
      plaster->runAction(sequence(delay(2), fadeTo(0.3f, 0)));
  }
  // The lists are emptied at once for the next round, while the nodes stay in the scene until
  // their fade removes them.
  placedTargets_.clear();
  leaks_.clear();
  number_ = nullptr;
  runAfter(3, [this] { nextStep(); });
}

void ScriviCoccoPage::eventShowHint() {
  // While pieces remain the hint is about them; after that it is about the leaks still without a
  // plaster.
  if (!assObjectListA_.empty()) {
    if (AssociationObject* piece = objectToHint()) wiggleForHint(*piece);
    return;
  }
  std::vector<Node*> open;
  for (const auto& leak : leaks_) {
    const Node* plaster = leak->getChildByTag<Node>(kPlasterTag);
    if (plaster && plaster->getOpacity() < 255) open.push_back(leak);
  }
  // Once every leak is plugged there is nothing to show.
  if (open.empty()) return;
  Node* plaster = randomOf(open)->getChildByTag<Node>(kPlasterTag);
  // Less than 255, so the leak still counts as open and can be tapped during the hint.
  plaster->setOpacity(180);
  // The plaster shows for 0.8 s, as long as its two swells of 0.4 s take.
  plaster->runAction(sequence(delay(0.8f), fadeTo(0, 0)), kHintTag);
  plaster->runAction(repeat(sequence(scaleTo(0.2f, 1.2f), scaleTo(0.2f, 1)), 2), kHintTag);
}

void ScriviCoccoPage::eventGameEnded() {
  MascotAssociationPage::eventGameEnded();
  bar_->runAction(fadeTo(1, 0));
}

}  // namespace fennimo
