/*
 * Brings targets in from the right, changes each one's picture when its thing is dropped on it,
 * and sends them off to the left. The last match calls `endStep`, which starts the departure and
 * tells the page at once, while the targets are still on stage. Delays keep the last change ahead
 * of the exit.
 */
#include "pages/common/SmokePage.h"

namespace fennimo {

void SmokePage::addSmoke() { smoke_ = getSfondo()->addChild(create<PLOVA_SkeletonNode>("fumo"), 4); }

void SmokePage::bringInTargets() {
  for (int i = 1; const auto& target : assObjectListB_) {
    const Vec2 place = target->getFinalPos();
    target->setAnchorPoint({0.5f, 0});
    target->setScale(0.8f);
    // Starts one background width to the right; the delays then grow by 0.1 s a target, so the
    // third sets off after 0.3 s.
    target->setPosition(place + onSfondo(1, 0));
    target->runAction(sequence(delay(0.1f * i++), backOut(moveTo(1, place))));
    getSfondo()->addChild(target);
  }
  playSound("slide_whistle.mp3");
}

void SmokePage::eventAssociationOk(AssociationObject* thing, AssociationObject* target) {
  mascot_->setRandomIdleEnabled(true);
  thing->removeFromParent();
  if (smoke_) {
    smoke_->setPosition(target->getFinalPos());
    smoke_->getSkeleton()->play(0, "fumo multiframe");
  }
  // The picture is swapped while the target is fully transparent, so the change itself is not
  // seen.
  target->runAction(sequence(fadeTo(0.4f, 0), call([target] { trasformazioneObjB(*target); })));
  playSound("puff.mp3");
  if (assObjectListA_.empty()) endStep();
}

void SmokePage::trasformazioneObjB(AssociationObject& target) {
  target.setPicture(derivedName(target.getFileName(), "_dopo.png"));
  target.runAction(fadeTo(0.5f, 255));
}

void SmokePage::endStep() {
  cheer(*mascot_);
  // A change takes 0.9 s, and the first target leaves after 1.1 s, so even the one matched last is
  // finished.
  for (int i = 1; const auto& target : assObjectListB_)
    target->runAction(sequence(delay(1 + 0.1f * i++), backIn(moveBy(1, onSfondo(-1, 0))), removeSelf()));
  runAction(sequence(delay(1.7f), soundEffect("flip.mp3")));
  eventStepEnded();
}

ActionPtr SmokePage::hintMove() const {
  return sequence(rotateTo(0.2f, 15), rotateTo(0.2f, 0), rotateTo(0.2f, -15), rotateTo(0.2f, 0));
}

void SmokePage::eventHideHint() {
  // A hint cut short could leave a thing tilted.
  for (const auto& thing : assObjectListA_) thing->setRotation(0);
}

}  // namespace fennimo
