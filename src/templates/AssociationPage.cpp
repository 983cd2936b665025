#include "templates/AssociationPage.h"

#include "core/GameManager.h"
#include "templates/StepBuilder.h"

namespace fennimo {

bool AssociationPage::init() {
  if (!ActivityPage::init()) return false;
  enableSingleTouch();
  configuration_.loadConfiguration(GameManager::sharedInstance().getKey());
  startHint();
  scheduleUpdate();
  return true;
}

bool AssociationPage::nextStep() {
  if (drag_.isActive()) abandonDrag();

  const configAssociationStep* step = nullptr;
  StepObjects objects;
  while ((step = findStep(configuration_.steps, ++nstep_))) {
    objects = buildStep(configuration_, *step);
    if (step->nslot <= 0 || (!objects.listA.empty() && !objects.listB.empty())) break;
    objects = {};
  }
  assObjectListA_ = std::move(objects.listA);
  assObjectListB_ = std::move(objects.listB);
  assObjectListExtra_ = std::move(objects.listExtra);
  positionsA_ = std::move(objects.positionsA);
  positionsB_ = std::move(objects.positionsB);

  if (!step) {
    eventGameEnded();
    return false;
  }
  freeMove_ = step->freeMove;
  return true;
}

AssociationObject* AssociationPage::getAssObject(Vec2 world) const {
  AssociationObject* object = objectAt(assObjectListA_, world);
  return object ? object : objectAt(assObjectListExtra_, world);
}

AssociationObject* AssociationPage::objectToHint() const {
  std::vector<AssociationObject*> resting;
  for (AssociationObject* object : assObjectListA_) {
    if (object->getParent() && object->getNumberOfRunningActions() == 0) resting.push_back(object);
  }
  return resting.empty() ? nullptr : randomOf(resting);
}

bool AssociationPage::onTouchBegan(const Touch& touch) {
  if (drag_.isActive()) return false;
  touchStartedOnObject_ = getAssObject(touch.location) != nullptr;
  return true;
}

void AssociationPage::onTouchMoved(const Touch& touch) {
  if (!touchStartedOnObject_) return;
  if (drag_.isActive()) return drag_.follow(touch);
  AssociationObject* object = getAssObject(touch.location);
  if (object && canBeTaken(*object)) startDrag(*object, touch);
}

void AssociationPage::onTouchEnded(const Touch& touch) {
  if (touchStartedOnObject_ && drag_.isHeldBy(touch)) releaseDrag();
}

void AssociationPage::update(float) {
  AssociationObject* a = getDraggedObject();
  if (!a) return;
  if (!a->getParent()) return abandonDrag();

  AssociationObject* wrongTarget = nullptr;
  bool targetIsBusy = false;
  for (AssociationObject* b : assObjectListB_) {
    if (!b->getParent()) continue;
    const bool near = drag_.isNear(b->finalWorldPos(), radiusDistance_);
    if (!a->belongsWith(*b)) {
      if (near && !wrongTarget) wrongTarget = b;
    } else if (b->getNumberOfRunningActions() > 0) {
      targetIsBusy = true;
      break;
    } else if (near) {
      return reachTarget(*b);
    }
  }

  // A copy that was waiting on a target that has gone has no finger left to take it away.
  if (!touchStartedOnObject_ && !targetIsBusy && !drag_.isGliding()) return releaseDrag();
  if (drag_.hover(wrongTarget != nullptr)) eventAssociationUncorrected(a, wrongTarget);
}

void AssociationPage::startDrag(AssociationObject& object, const Touch& touch) {
  stopHint(&object);
  if (!drag_.lift(*this, object, {.picture = object.getFileName(), .scale = getSfondo()->getScale()}, touch))
    return;
  drag_.copy()->setTag(object.getIdObj());
  eventAssociationTouchBegan(&object);
}

void AssociationPage::reachTarget(AssociationObject& target) {
  touchStartedOnObject_ = false;
  if (drag_.isGliding()) return;
  if (!allowAssociation_) return drag_.glideTo(target.getParent()->convertToWorldSpace(target.getPosition()));

  // Both must outlive the hook, which may well start the next round.
  const RefPtr<AssociationObject> a = getDraggedObject();
  const RefPtr<AssociationObject> b = &target;
  std::erase_if(assObjectListA_, [&](const auto& object) { return object.get() == a.get(); });
  drag_.discard();
  eventAssociationOk(a, b);
  startHint();
}

void AssociationPage::releaseDrag() {
  if (!getDraggedObject()->getParent()) return abandonDrag();
  touchStartedOnObject_ = false;
  const auto landed = [this, a = getDraggedObject()] {
    eventAssociationTouchEnded(a);
    // Another drag may have begun during the flight; its end restarts the hints.
    if (!drag_.isActive()) startHint();
  };
  drag_.flyBack({.onLanded = landed, .staysWhereDropped = freeMove_});
}

void AssociationPage::abandonDrag() {
  touchStartedOnObject_ = false;
  const RefPtr<AssociationObject> a = getDraggedObject();
  drag_.discard();
  a->setVisible(true);
  eventAssociationTouchEnded(a);
  startHint();
}

}  // namespace fennimo
