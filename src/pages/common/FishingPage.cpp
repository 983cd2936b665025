/*
 * Runs a round as a loop: `pesca` waits for an idle mascot, `armUp` puts a random object in its
 * hand, and a correct drop fishes again. An empty `assObjectListA_` ends the loop and leads to the
 * next step.
 */
#include "pages/common/FishingPage.h"

#include "core/effects/FollowBone.h"

namespace fennimo {

void FishingPage::startFishing() {
  for (const auto& object : assObjectListA_) {
    object->setScale(getSfondo()->getScale());
    object->setPosition(0, -getScreenSize().height);
    addChild(object, 2);
  }
  pesca();
}

void FishingPage::pesca() {
  whenIdle(*this, *mascot_, [this] {
    armDown();
    runAfter(1.166f, [this] { armUp(); });
    playSound("pesca.mp3");
  });
}

void FishingPage::armDown() {
  mascot_->handleInput(INPUT_ARM_DOWN_LAVANDINO);
  mascot_->handleInput(INPUT_PESCA);
}

void FishingPage::armUp() {
  mascot_->handleInput(INPUT_ARM_UP_LAVANDINO);
  if (assObjectListA_.empty()) return;
  held_ = randomOf(assObjectListA_);
  // Read before the scale is zeroed, since the object grows back to the size `startFishing` gave
  // it.
  const float scale = held_->getScale();
  held_->setScale(0);
  held_->runAction(scaleTo(0.4f, scale));
  holdInHand(*held_);
}

void FishingPage::holdInHand(Node& object) { followBone(object, *mascot_, {"MANO DESTRA", {0, 0.5f}}); }

// The object lets go of the hand's bone while it is dragged, or the hand would keep pulling it
// back. The touch's end ties it on again.
void FishingPage::eventAssociationTouchBegan(AssociationObject* object) {
  MascotAssociationPage::eventAssociationTouchBegan(object);
  stopFollowingBone(*object);
}

void FishingPage::eventAssociationTouchEnded(AssociationObject* object) {
  MascotAssociationPage::eventAssociationTouchEnded(object);
  holdInHand(*object);
}

void FishingPage::eventAssociationOk(AssociationObject* object, AssociationObject* target) {
  held_ = nullptr;
  object->removeFromParent();
  showPlaced(*object, *target);
  playSound("attach.mp3");
  if (!assObjectListA_.empty()) return runAfter(0.5f, [this] { pesca(); });

  cheer(*mascot_);
  mascot_->setRandomIdleEnabled(true);
  clearStep();
  runAfter(2.2f, [this] { nextStep(); });
}

}  // namespace fennimo
