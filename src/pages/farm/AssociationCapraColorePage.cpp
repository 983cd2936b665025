/*
 * Runs a loading game in rounds. nextStep pops up the fruit and the distractors, hitches the
 * round's wagons to the tractor and drives in; from then on the wagons' final places are where
 * they hang on the tractor. Once the fruit is loaded, the train drives off, the wagons are taken
 * down out of view and the next round begins after a pause.
 */
#include "pages/farm/AssociationCapraColorePage.h"

#include "pages/common/Toss.h"
#include "pages/farm/Tractor.h"

namespace fennimo {

bool AssociationCapraColorePage::init() {
  if (!AssociationPage::init()) return false;
  playTheme("maintheme_2.mp3");
  setRadiusDistance(12);
  loadSfondo();
  tractor_ = getSfondo()->addChild(create<Tractor>("col_capre_trattore", 0.39f), 1);
  tractor_->park();
  mascot_ = addMascot(*tractor_, {.skeleton = "skin_QUADRATO_Farm",
                                  .skin = "pecora fattoria",
                                  .scale = 0.15f,
                                  .at = {0.65f, 0.9f},
                                  .mirrored = true,
                                  .z = -1});
  addCelebration({.pictures = balloonSet("frutta", 5), .balloonScale = 0.23f});
  mascot_->startFSM();
  nextStep();
  trackScreen("CapraColore Farm");
  return true;
}

bool AssociationCapraColorePage::nextStep() {
  if (!AssociationPage::nextStep()) return false;
  for (const auto& fruit : assObjectListA_) {
    popUp(fruit);
    playSound("tap2_fase1.mp3");
  }
  // Distractors are no part of the A list, so they do not hold up the round's end; endStep removes
  // them.
  for (const auto& distractor : assObjectListExtra_) popUp(distractor);
  hitchWagons();
  tractor_->driveIn([this] { setVagoniPositions(); });
  return true;
}

void AssociationCapraColorePage::popUp(AssociationObject* fruit) {
  fruit->setScale(0);
  fruit->runAction(elasticOut(scaleTo(1.f, 1.f), 0.5f));
  getSfondo()->addChild(fruit);
}

void AssociationCapraColorePage::hitchWagons() {
  for (int i = 1; const auto& wagon : assObjectListB_) {
    const Vec2 hitch = pointInContent(*tractor_, 0.25f, 0.5f);
    // Each wagon hangs 85% of its width further left, so equal ones overlap a little: with the
    // hitch at x 100 and wagons 200 wide, they stand at -70 and -240.
    wagon->setPosition(hitch.x - 0.85f * i++ * wagon->getContentSize().width, hitch.y);
    tractor_->addChild(wagon);
    tractor_->addWheel(*wagon, derivedName(wagon->getFileName(), "_ruota.png"), {0.5f, 0.1f});
    // All that the data says of the train is the height of its road.
    tractor_->setPositionY(wagon->getFinalPos().y);
  }
}

void AssociationCapraColorePage::setVagoniPositions() {
  // Replaces the final places from the data, so hitchWagons must have read the road's height from
  // them before. The new ones are in the tractor's space.
  for (const auto& wagon : assObjectListB_) wagon->setFinalPos(wagon->getPosition());
}

void AssociationCapraColorePage::eventAssociationOk(AssociationObject* fruit, AssociationObject* wagon) {
  // The wagon's place is in the tractor's space and the fruit's in the background's, hence the
  // conversion.
  fruit->setPosition(convertPoint(wagon->getFinalPos(), *tractor_, *getSfondo()));
  fruit->setVisible(true);
  fruit->setLocalZOrder(2);
  tossInto(*fruit, fruit->getPosition(), 0.3f * sfondoSize().height,
           sequence(scaleTo(0.15f, 1.f), removeSelf()));
  playSound("enterMinipimer.mp3");
  if (assObjectListA_.empty()) endStep();
}

void AssociationCapraColorePage::endStep() {
  for (const auto& distractor : assObjectListExtra_) distractor->removeFromParent();
  cheer(*mascot_);
  mascot_->setRandomIdleEnabled(true);
  // The wagons stay hitched until the tractor is off, so that they leave with it.
  tractor_->driveOff([this] {
    resetTrenino();
    runAfter(1.f, [this] { nextStep(); });
  });
}

void AssociationCapraColorePage::resetTrenino() {
  // The same tractor serves the next round, which hitches wagons of its own.
  for (const auto& wagon : assObjectListB_) wagon->removeFromParent();
  tractor_->park();
}

void AssociationCapraColorePage::eventGameEnded() {
  MascotAssociationPage::eventGameEnded();
  tractor_->driveInForTheParty();
}

}  // namespace fennimo
