#include "templates/AssociationPuzzleStickerPage.h"

#include <algorithm>

#include "core/GameManager.h"
#include "templates/Puzzles.h"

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
  Sprite* tray = addSprite(*this, file, getScreenSize().at(1, 0), 0, {1, 0});
  scaleToHeightPercent(*tray, *this, 100);
  if (isExtraWideScreen()) tray->setScaleX(1.3f * tray->getScaleX());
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
  const int firstBatch = std::max(1, stickers / 2);
  secondBatch_ = stickers - firstBatch;
  offer(firstBatch);
  return true;
}

void AssociationPuzzleStickerPage::offer(int count) {
  const float x =
      tray_->getPositionX() - tray_->getBoundingBox().size.width * (isExtraWideScreen() ? 0.55f : 0.5f);
  for (int i = 0; i < count; ++i) {
    AssociationObject* sticker = addChild(assObjectListA_[i]);
    sticker->setScale(0);
    sticker->setPosition(x, getScreenSize().height * (i + 0.5f) / count);
    sticker->runAction(sequence(delay(1), scaleTo(0.5f, scaleInTray(*sticker))));
  }
  runAction(sequence(delay(1), soundEffect("slide_whistle_up.mp3")));
}

float AssociationPuzzleStickerPage::scaleInTray(const Node& sticker) const {
  const Size size = sticker.getContentSize();
  const float width = tray_->getBoundingBox().size.width * (isExtraWideScreen() ? 0.75f : 0.85f);
  // A tray without its picture has no width, and must not shrink a wide sticker to nothing.
  const bool byWidth = size.width > size.height && width > 0;
  return std::min(byWidth ? width / size.width : 0.18f * getScreenSize().height / size.height,
                  getSfondo()->getScale());
}

void AssociationPuzzleStickerPage::eventAssociationTouchBegan(AssociationObject* a) {
  a->setVisible(false);
  playSound("detach.mp3");
}

void AssociationPuzzleStickerPage::eventAssociationOk(AssociationObject* a, AssociationObject* b) {
  a->removeFromParent();
  b->removeFromParent();
  playSound("attach.mp3");
  if (assObjectListA_.empty() || std::ssize(assObjectListA_) == secondBatch_) nextStep();
}

void AssociationPuzzleStickerPage::eventGameEnded() {
  AssociationPage::eventGameEnded();
  tray_->runAction(fadeOut(1));
}

}  // namespace fennimo
