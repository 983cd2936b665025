#include "pages/dinosaurs/AssociationStegosauroPage.h"

#include "pages/common/Toss.h"
#include "pages/common/Train.h"

namespace fennimo {
namespace {

/// Where the train waits out of sight, where it stops, and where it has gone: fractions of the background's
/// width.
constexpr float kOffstage = 1.5f, kStop = 0.7f, kGone = -0.5f;

}  // namespace

bool AssociationStegosauroPage::init() {
  if (!AssociationPage::init()) return false;
  playTheme("maintheme_2.mp3");
  setRadiusDistance(12);
  loadSfondo();
  train_ = getSfondo()->addChild(create<Train>("", Train::Rolling::Leftward), 1);
  train_->setPosition(onSfondo(kOffstage, 0));
  // At the train's origin, behind the wagons that it pushes.
  mascot_ = addMascot(*train_,
                      {.skeleton = "skin_ESAGONO_Dinosaurs", .skin = "stegosauro", .scale = 0.15f, .z = -1});
  addCelebration({.pictures = balloonSet("stelle", 5), .balloonScale = 0.26f, .timeSpeed = 0.5f});
  mascot_->startFSM();
  nextStep();
  trackScreen("AssociaStegosauro Dinosaurs");
  return true;
}

bool AssociationStegosauroPage::nextStep() {
  if (!AssociationPage::nextStep()) return false;
  for (int j = 1; const auto& piece : assObjectListA_)
    popUp(*piece, sequence(delay(2 + j++ / 6.f), call(playSoundMainButton)));
  for (const auto& distractor : assObjectListExtra_) popUp(*distractor, nullptr);
  hitchWagons();
  train_->runAction(sequence(delay(1), soundEffect("carretto.mp3"), easeOut(train_->driveTo(kStop), 2),
                             call([this] { setVagoniPositions(); })));
  startWalking();
  return true;
}

void AssociationStegosauroPage::popUp(AssociationObject& piece, ActionPtr cue) {
  piece.setScale(0);
  getSfondo()->addChild(&piece);
  piece.runAction(sequence(std::move(cue), elasticOut(scaleTo(1, 1), 0.5f)));
}

void AssociationStegosauroPage::hitchWagons() {
  for (int i = 1; const auto& wagon : assObjectListB_) {
    wagon->setPosition(-0.85f * i++ * wagon->getBoundingBox().size.width, 0);
    train_->addChild(wagon);
    train_->addWheel(*wagon, "Associa_frutta_ruota.png", {0.5f, 0.1f});
    // All that the data says of the train is the height of its track.
    train_->setPositionY(wagon->getFinalPos().y);
  }
  train_->turnWheels(3);
}

void AssociationStegosauroPage::setVagoniPositions() {
  // Until now a drop counted at the data's position, which lies far behind the train.
  for (const auto& wagon : assObjectListB_) wagon->setFinalPos(wagon->getPosition());
  stopWalking();
  // A round with nothing to load is over as soon as the train is in.
  if (assObjectListA_.empty()) driveOff();
}

void AssociationStegosauroPage::eventAssociationOk(AssociationObject* a, AssociationObject* b) {
  a->setPosition(convertPoint(b->getFinalPos(), *train_, *getSfondo()));
  a->setVisible(true);
  a->setLocalZOrder(2);
  a->setAnchorPoint({0.5f, 0.5f});
  // It hops up and drops into the wagon, behind its side.
  tossInto(*a, a->getPosition(), 0.3f * sfondoSize().height, sequence(scaleTo(0.15f, 1), removeSelf()));
  playSound("enterMinipimer.mp3");
  if (assObjectListA_.empty()) driveOff();
}

void AssociationStegosauroPage::driveOff() {
  for (const auto& distractor : assObjectListExtra_) distractor->removeFromParent();
  cheer(*mascot_);
  train_->runAction(sequence(delay(0.5f), soundEffect("carretto.mp3"), easeIn(train_->driveTo(kGone), 2),
                             call([this] { resetTrenino(); }), delay(0.5f), call([this] { nextStep(); })));
  train_->turnWheels(2, 0.5f);
  startWalking();
}

void AssociationStegosauroPage::resetTrenino() {
  for (const auto& wagon : assObjectListB_) wagon->removeFromParent();
  train_->standAt(kOffstage);
  stopWalking();
}

void AssociationStegosauroPage::startWalking() {
  mascot_->setRandomIdleEnabled(false);
  mascot_->startWalking();
}

void AssociationStegosauroPage::stopWalking() {
  mascot_->stopWalking();
  mascot_->setRandomIdleEnabled(true);
}

void AssociationStegosauroPage::eventGameEnded() {
  MascotAssociationPage::eventGameEnded();
  // It comes back alone, to dance in the middle.
  train_->setPosition(onSfondo(kOffstage, 0.25f));
  train_->runAction(easeOut(train_->driveTo(0.5f), 2));
}

}  // namespace fennimo
