#include "pages/numbers/AssociationBarbagianniPage.h"

#include <algorithm>
#include <string>

namespace fennimo {
namespace {

/// The tag of the owl's hops along the row.
constexpr int kHopsTag = 7;
/// The owl's size on the screen, for each pixel of the screen's width.
constexpr float kMascotScale = 0.00007f;

}  // namespace

bool AssociationBarbagianniPage::init() {
  if (!NumbersPage::init()) return false;
  rowTakesTouches_ = true;
  playTheme("maintheme_1.mp3");
  enableSingleTouch();
  loadSfondo();
  mascot_ = makeMascot("skin_QUADRATO_Numbers.skel", "skin_QUADRATO_Numbers.atlas", "barbagianni");
  // Its box gives the height of its hops.
  mascot_->setContentSize(kMascotBox);
  mascot_->startFSM();
  addCelebration({.pictures = balloonSet("cookies_", 6),
                  .modality = BalloonsModality::Falling,
                  .balloonScale = 0.26f,
                  .timeSpeed = 0.3f});
  nextStep();
  trackScreen("OrdinaBarbagianni Numbers");
  return true;
}

bool AssociationBarbagianniPage::nextStep() {
  if (!NumbersPage::nextStep()) return false;
  if (row_.getPieces().empty()) {
    const int count = std::min(getCounterFrom(), kMostPieces);
    // Without a piece there is no row to sort and nowhere for the owl to stand.
    if (count < 1) {
      eventGameEnded();
      return false;
    }
    buildRow(count);
  }
  // Every round sorts the same row, which a piece that cannot be taken leaves unplayable.
  if (row_.getPieces().empty()) {
    eventGameEnded();
    return false;
  }
  Node& first = *row_.getPieces().front();
  mascot_->stopAllActionsByTag(kHopsTag);
  mascot_->setPosition(pointInContent(first, 0.5f, 1));  // It perches on the piece.
  first.setLocalZOrder(1);
  row_.shuffle();
  rowTakesTouches_ = true;
  return true;
}

void AssociationBarbagianniPage::buildRow(int count) {
  const Size screen = getScreenSize();
  std::vector<Sprite*> pieces;
  for (int i = 1; i <= count; ++i) {
    Sprite* piece = addSprite(*this, "ord_barbag_" + std::to_string(i) + ".png", {}, 0, {0.5f, 0});
    const float width = std::max(piece->getContentSize().width, 1.f);
    piece->setScale(screen.width / width / count);
    piece->setTag(i - 1);
    const float shown = piece->getBoundingBox().size.width;
    piece->setPosition(i * shown - shown / 2, 0);
    pieces.push_back(piece);
  }
  // Pieces as wide as a screen's share can be taller than it: then they are squeezed to fit.
  const float lastHeight = pieces.back()->getContentSize().height;
  if (pieces.back()->getBoundingBox().size.height > 0.8f * screen.height) {
    for (Sprite* piece : pieces)
      piece->setScale(screen.width / std::max(piece->getContentSize().width, 1.f) / count,
                      0.8f * screen.height / lastHeight);
  }
  for (Sprite* piece : pieces) row_.add(*piece);
  if (!row_.canAllBeTaken()) {
    for (Sprite* piece : pieces) piece->removeFromParent();
    row_.clear();
    return;
  }

  Node& first = *pieces.front();
  mascot_->setScale(screen.width / first.getScaleX() * kMascotScale,
                    screen.width / first.getScaleY() * kMascotScale);
  mascot_->setMirrored(true);
  first.addChild(mascot_);
}

// The drag.

void AssociationBarbagianniPage::eventRowSolved() {
  mascot_->setRandomIdleEnabled(false);
  countAlong();
  runAfter(6.5f, [this] { nextStep(); });
}

// The count.

void AssociationBarbagianniPage::countAlong() {
  const Nodes& pieces = row_.getPieces();
  const float jumpHeight = mascot_->getBoundingBox().size.height;
  Vec2 at = mascot_->getPosition();
  auto hops = actionList(soundEffect(numberVoice(1)));
  for (int k = 2; k <= std::ssize(pieces); ++k) {
    at += Vec2{pieces.front()->getContentSize().width,
               pieces[k - 1]->getContentSize().height - pieces[k - 2]->getContentSize().height};
    hops.push_back(jumpTo(0.6f, at, jumpHeight, 1));
    hops.push_back(soundEffect(numberVoice(k)));
  }
  hops.push_back(call([this] { endSequenceJumpUp(); }));
  mascot_->runAction(sequence(std::move(hops)), kHopsTag);
}

void AssociationBarbagianniPage::endSequenceJumpUp() {
  mascot_->handleInput(BruminoObject::happynessAnimation());
  mascot_->setRandomIdleEnabled(true);
}

}  // namespace fennimo
