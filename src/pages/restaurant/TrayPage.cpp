/*
 * Serves a round's objects from a tray that follows the mascot's hand. A page calls addWaiter
 * after loading its background, then startServing. nextStep either refills the tray or, once list
 * A is empty, builds a new round; eventAssociationOk decides after each serving whether to refill,
 * clear the round or wait.
 */
#include "pages/restaurant/TrayPage.h"

#include <algorithm>

#include "core/effects/FollowBone.h"
#include "engine/scene/Director.h"

namespace fennimo {

void TrayPage::addWaiter(const MascotPlacement& placement, const Tray& tray) {
  mascot_ = addMascot(placement);
  capacity_ = tray.capacity;
  tray_ = addSprite(*this, tray.picture, {}, 1);
  tray_->setScale(getSfondo()->getScale());
  followBone(*tray_, *mascot_, {.bone = "MANO DESTRA", .offset = tray.offset});
}

void TrayPage::startServing() {
  mascot_->startFSM();
  mascot_->handleInput(INPUT_ARM_UP);
  nextStep();
}

bool TrayPage::nextStep() {
  if (assObjectListA_.empty()) {
    served_.clear();
    // Repeats while chooseObjects leaves nothing to serve, and gives up when no further round
    // comes.
    do {
      if (!AssociationPage::nextStep()) return false;
      chooseObjects();
    } while (assObjectListA_.empty());
    bringInTargets();
  }
  loadTray();
  return true;
}

void TrayPage::loadTray() {
  // The last load may be short: six objects at a capacity of four come as four, then two.
  for (std::size_t i = 0; i < std::min(capacity_, assObjectListA_.size()); ++i) {
    AssociationObject* object = tray_->addChild(assObjectListA_[i]);
    // Only the height changes, so each object drops straight down if its x is already the final
    // one.
    object->setPositionY(10 * tray_->getContentSize().height);
    object->runAction(sequence(delay(0.1f * (i + 1)), soundEffect("enterPiattiVassoio.mp3"),
                               bounceOut(moveTo(1.f, object->getFinalPos()))));
  }
}

void TrayPage::eventAssociationOk(AssociationObject* object, AssociationObject* target) {
  mascot_->setRandomIdleEnabled(true);
  serve(*object, *target);
  if (assObjectListA_.empty()) {
    cheer(*mascot_);
    clearStep();
  } else if (tray_->getChildren().empty()) {
    nextStep();
  }
}

Sprite* TrayPage::putOn(const AssociationObject& object, const AssociationObject& target) {
  Sprite* picture = addSprite(*target.getParent(), object.getFileName(), target.getFinalPos());
  served_.push_back(picture);
  return picture;
}

void TrayPage::eventGameEnded() {
  MascotAssociationPage::eventGameEnded();
  // Following the hand would work against the flight that starts next.
  stopFollowingBone(*tray_);
  tray_->runAction(moveTo(2.f, {-2 * tray_->getBoundingBox().size.width, 2 * winSize().height}));
  tray_->runAction(repeatForever(rotateBy(0.8f, -360)));
}

}  // namespace fennimo
