/*
 * Runs rounds in which a turkey hops onto its nest, eggs grow there, and cups slide in from the
 * right to receive them. nextStep lays a round out once the mascot is idle, eventAssociationOk
 * records matches, and endStep clears the scene and calls nextStep again. stepNodes_ ties these
 * together: it gathers what must leave when the round ends.
 */
#include "pages/farm/AssociationPolliColorePage.h"

namespace fennimo {

bool AssociationPolliColorePage::init() {
  if (!AssociationPage::init()) return false;
  playTheme("maintheme_1.mp3");
  setRadiusDistance(12);
  loadSfondo();
  nest_ = addProp("col_polli_nido.png", onSfondo(0.5f, 0.3f));
  mascot_ = addMascot({.skeleton = "skin_TRIANGOLO_Farm",
                       .skin = "tacchino",
                       .scale = 0.3f,
                       .at = {0.22f, 0.3f},
                       .mirrored = true,
                       .z = 2});
  addCelebration({.pictures = balloonSet("dolci", 5)});
  mascot_->startFSM();
  nextStep();
  trackScreen("PolliColore Farm");
  return true;
}

bool AssociationPolliColorePage::nextStep() {
  if (!AssociationPage::nextStep()) return false;
  stepNodes_.clear();
  whenIdle(*this, *mascot_, [this] { stesuraOggetti(); });
  return true;
}

void AssociationPolliColorePage::stesuraOggetti() {
  // The turkey lands at 1 s, just as the eggs start to grow, and hops off at 2.2 s. The cups set
  // out from 2.1 s on, so these delays must be changed together with those in sitOnNest.
  sitOnNest();
  for (int i = 1; const auto& target : assObjectListB_) {
    target->setPositionX(target->getPositionX() + visibleSfondo().maxX());
    target->runAction(sequence(delay(2 + 0.1f * i++), backOut(moveTo(1.f, target->getFinalPos()))));
    stepNodes_.push_back(getSfondo()->addChild(target, 1));
  }
  for (const auto& egg : assObjectListA_) {
    egg->setScale(0);
    egg->runAction(sequence(delay(1), soundEffect("tacchino.mp3"), scaleTo(0.5f, 1.f)));
    stepNodes_.push_back(getSfondo()->addChild(egg));
  }
}

void AssociationPolliColorePage::sitOnNest() {
  const float height = 0.15f * sfondoSize().height;
  // Both jump targets are read while the sequence is built, before the turkey moves, so the second
  // jump leads back to where it stood.
  mascot_->runAction(sequence(delay(0.5f), call([this] { mascot_->startCloseFSM(); }),
                              jumpTo(0.5f, nest_->getPosition(), height, 1), delay(1.2f),
                              call([this] { mascot_->handleInput(INPUT_CLOSE_OPEN); }),
                              jumpTo(0.5f, mascot_->getPosition(), height, 1)));
}

void AssociationPolliColorePage::eventAssociationOk(AssociationObject* egg, AssociationObject* target) {
  mascot_->setRandomIdleEnabled(true);
  // The copy joins stepNodes_ so that it slides away with its cup.
  stepNodes_.push_back(addProp(egg->getFileName(), target->getFinalPos(), 1));
  playSound("attach.mp3");
  if (assObjectListA_.empty()) endStep();
}

void AssociationPolliColorePage::endStep() {
  cheer(*mascot_);
  for (const auto& node : stepNodes_) {
    const Vec2 offToTheLeft{-visibleSfondo().maxX(), node->getPositionY()};
    node->runAction(sequence(backIn(moveTo(1.f, offToTheLeft)), removeSelf()));
  }
  runAction(sequence(delay(0.5f), soundEffect("flip.mp3")));
  // The slide takes 1 s, so the nodes are gone before nextStep clears the list at 1.2 s.
  runAfter(1.2f, [this] { nextStep(); });
}

}  // namespace fennimo
