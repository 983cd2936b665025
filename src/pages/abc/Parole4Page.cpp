#include "pages/abc/Parole4Page.h"

#include "pages/common/Fitting.h"

namespace fennimo {

bool Parole4Page::init() {
  if (!WordTilesPage::init()) return false;
  playTheme("maintheme_2.mp3");
  loadSfondo();
  mascot_ = addLetterMascot(*getSfondo(), getIdPimbo(),
                            {.scale = 0.13f, .at = {0.25f, 0.15f}, .mirrored = true, .z = 1});
  mascot_->startFSM();
  closedDoor_ = addProp("Parole_4_porta.png", onSfondo(0.494f, 0.367f), 1);
  // The open door turns on the closed one's left edge.
  const Vec2 hinge = closedDoor_->getPosition() - Vec2{closedDoor_->getBoundingBox().size.width / 2, 0};
  openDoor_ = addProp("Parole_4_porta_aperta.png", hinge, 1);
  openDoor_->setOpacity(0);
  addCelebration(abcCelebration(BalloonsModality::Rising, 0.3f, 0.6f));
  nextStep();
  sayWordGameOpening(*this);
  trackScreen("Parole4 ABC");
  return true;
}

void Parole4Page::bringTiles() {
  // Each tile starts on a slot of its own, which the template has made sure it has.
  for (const auto& tile : assObjectListA_) tile->setPosition(slotOf(*tile)->getPosition());
  // Shuffled until the letters read otherwise: twin letters that trade places would not show it.
  shuffleMoving(assObjectListA_, [](const auto& a, const auto& b) { return letterOn(*a) == letterOn(*b); });
  for (int i = 0; const auto& tile : assObjectListA_) {
    tile->runAction(
        sequence(delay(1 + 0.2f * i), moveTo(0.7f, getSlotPositions()[i]), soundEffect("pop.mp3")));
    tile->runAction(sequence(delay(3), jumpTo(1, tile->getFinalPos(), 0.2f * sfondoSize().height, 1)));
    ++i;
  }
  runAction(sequence(delay(3), soundEffect("slide_whistle_up.mp3")));
  showWordBehindTheDoor();
}

void Parole4Page::showWordBehindTheDoor() {
  closedDoor_->setOpacity(255);
  openDoor_->setOpacity(0);
  if (wordPicture_) wordPicture_->removeFromParent();
  wordPicture_ = addProp(wordPicture(getWord()), closedDoor_->getPosition());
  wordPicture_->setScale(scaleToFit(wordPicture_->getContentSize(), closedDoor_->getContentSize()));
}

void Parole4Page::eventWordDone() {
  playSound("puff.mp3");
  closedDoor_->setOpacity(0);
  openDoor_->setOpacity(255);
  wordPicture_->runAction(sequence(delay(1), callWithNode([](Node& picture) { picture.setLocalZOrder(2); }),
                                   repeat(sequence(scaleBy(0.5f, 1.1f), scaleBy(0.5f, 0.9f)), 2)));
  runAfter(2, [this] { nextStep(); });
}

}  // namespace fennimo
