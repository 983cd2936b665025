/*
 * Feeds a round's stickers to the tray in two batches. `nextStep` serves both: with stickers left
 * in list A it offers them, with none it takes rounds from the base class until one has stickers
 * and puts the patches on the background. A match calls it again when a batch is used up.
 */
#include "templates/AssociationPuzzleStickerPage.h"

#include <algorithm>

#include "core/GameManager.h"
#include "templates/Puzzles.h"
#include "templates/SideStrip.h"

namespace fennimo {

bool AssociationPuzzleStickerPage::init() {
  if (!AssociationPage::init()) return false;
  const GameManager& game = GameManager::sharedInstance();
  playTheme("maintheme_3.mp3");
  loadSfondo();
  tray_ = addTray("puz_cli_barra.png");
  nextStep();
  addCelebration(puzzleCelebration());
  trackScreen(fmt::format("Puzzle Sticker {} {}", game.getKey(), game.getGameName()));
  return true;
}

Sprite* AssociationPuzzleStickerPage::addTray(const std::string& file) {
  Sprite* tray = addSideStrip(*this, file);
  const float height = tray->getContentSize().height;
  // A strip without height keeps the scale 1 rather than dividing by zero.
  scaleSideStrip(*tray, height > 0 ? getScreenSize().height / height : 1);
  return tray;
}

bool AssociationPuzzleStickerPage::nextStep() {
  if (!assObjectListA_.empty()) {
    offer(std::ssize(assObjectListA_));
    return true;
  }
  while (assObjectListA_.empty()) {
    if (!AssociationPage::nextStep()) return false;
  }
  for (const auto& patch : assObjectListB_) {
    placeByTopLeft(*patch, patch->getPosition());
    getSfondo()->addChild(patch);
  }
  const int stickers = std::ssize(assObjectListA_);
  const int firstBatch = firstHalf(stickers);
  // With 3 of 5 stickers offered first this is 2, the length of list A once the first batch is
  // matched.
  secondBatch_ = stickers - firstBatch;
  offer(firstBatch);
  return true;
}

void AssociationPuzzleStickerPage::offer(int count) {
  offerOnStrip(*this, *tray_, assObjectListA_, count,
               [this](const Node& sticker) { return scaleInTray(sticker); });
}

float AssociationPuzzleStickerPage::scaleInTray(const Node& sticker) const {
  const float width = tray_->getBoundingBox().size.width * (isExtraWideScreen() ? 0.75f : 0.85f);
  // The background's scale is the upper limit, so a sticker in the tray is never drawn at a
  // greater scale than the picture.
  return std::min(fitOnStrip(sticker, width, 0.18f * getScreenSize().height), getSfondo()->getScale());
}

void AssociationPuzzleStickerPage::eventAssociationTouchBegan(AssociationObject* a) {
  a->setVisible(false);
  playSound("detach.mp3");
}

void AssociationPuzzleStickerPage::eventAssociationOk(AssociationObject* a, AssociationObject* b) {
  a->removeFromParent();
  b->removeFromParent();
  playSound("attach.mp3");
  // `a` has left the list already. During the second batch the list is shorter than
  // `secondBatch_`, so only its emptying leads on.
  if (assObjectListA_.empty() || std::ssize(assObjectListA_) == secondBatch_) nextStep();
}

void AssociationPuzzleStickerPage::eventGameEnded() {
  AssociationPage::eventGameEnded();
  tray_->runAction(fadeOut(1));
}

}  // namespace fennimo
