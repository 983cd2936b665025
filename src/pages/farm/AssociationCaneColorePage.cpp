/*
 * Runs a matching game in rounds. nextStep pops up the targets with their shadows and raises the
 * toys; each right match leaves a copy of the toy on its target, and the last one brings a cheer
 * and the next round. stepNodes_ gathers what a round puts on the background, so that endStep can
 * send it all away together.
 */
#include "pages/farm/AssociationCaneColorePage.h"

#include "pages/common/StepNodes.h"

namespace fennimo {

bool AssociationCaneColorePage::init() {
  if (!AssociationPage::init()) return false;
  playTheme("maintheme_1.mp3");
  setRadiusDistance(12);
  loadSfondo();
  addProp("col_cani_cespuglio.png", onSfondo(1, 0), 1, {1, 0});
  mascot_ = addMascot({.skeleton = "skin_CERCHIO_Farm",
                       .skin = "border collie",
                       .scale = 0.3f,
                       .at = {0.22f, 0.3f},
                       .mirrored = true,
                       .z = 1});
  addCelebration({.pictures = balloonSet("verdura", 5)});
  mascot_->startFSM();
  nextStep();
  trackScreen("CaneColore Farm");
  return true;
}

bool AssociationCaneColorePage::nextStep() {
  if (!AssociationPage::nextStep()) return false;
  // endStep has already sent the last round's nodes away, so only the list needs emptying.
  stepNodes_.clear();
  popUpTargets();
  raiseToys();
  runAction(sequence(delay(randomBetween(0.5f, 2.5f)), soundEffect(oneOfSounds("pecora", 3))));
  return true;
}

void AssociationCaneColorePage::popUpTargets() {
  for (int i = 1; const auto& target : assObjectListB_) {
    Sprite* shadow = addProp(derivedName(target->getFileName(), "_ombra.png"), target->getFinalPos());
    getSfondo()->addChild(target, 1);
    // The list's type is spelled out because a plain pointer and a RefPtr would not deduce to one.
    for (Node* node : std::initializer_list<Node*>{shadow, target}) {
      node->setScale(0);
      // Target and shadow grow in step, the third pair after 3 * 0.4 = 1.2 s.
      node->runAction(sequence(delay(0.4f * i), elasticOut(scaleTo(1.f, 1.f), 1.f)));
      stepNodes_.push_back(node);
    }
    ++i;
  }
}

void AssociationCaneColorePage::raiseToys() {
  for (int i = 1; const auto& toy : assObjectListA_) {
    // Toys start at height 0 and rise to their places, each 0.1 s after the one before.
    toy->setPositionY(0);
    toy->runAction(sequence(delay(0.1f * i++), moveTo(1.f, toy->getFinalPos())));
    stepNodes_.push_back(getSfondo()->addChild(toy));
  }
}

void AssociationCaneColorePage::eventAssociationTouchEnded(AssociationObject* toy) {
  MascotAssociationPage::eventAssociationTouchEnded(toy);
  // A toy caught in the middle of its hint has flown back to there, half out of sight.
  if (toy->getPosition() != toy->getFinalPos()) toy->runAction(moveTo(0.25f, toy->getFinalPos()));
}

void AssociationCaneColorePage::eventAssociationOk(AssociationObject* toy, AssociationObject* target) {
  mascot_->setRandomIdleEnabled(true);
  stepNodes_.push_back(addProp(toy->getFileName(), target->getFinalPos()));
  playSound("attach.mp3");
  // An empty A list means that no toy is left to match.
  if (assObjectListA_.empty()) endStep();
}

void AssociationCaneColorePage::endStep() {
  cheer(*mascot_);
  shrinkAway(stepNodes_);
  runAfter(1.2f, [this] { nextStep(); });
}

// Dips a toy to height 0 and back in 1.5 s; without a toy to hint at, nothing happens.
void AssociationCaneColorePage::eventShowHint() {
  AssociationObject* toy = objectToHint();
  if (!toy) return;
  toy->runAction(
      sequence(moveTo(0.5f, {toy->getPositionX(), 0}), delay(0.5f), moveTo(0.5f, toy->getFinalPos())),
      kHintTag);
}

}  // namespace fennimo
