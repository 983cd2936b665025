/*
 * Lets the child drag pieces from list A to matching targets in list B. nextStep loads a playable
 * step, startDrag lifts a copy of a piece, and update compares that copy with the targets until
 * reachTarget, releaseDrag or abandonDrag ends the drag. Derived pages add their behaviour in the
 * event hooks, which may start the next round themselves.
 */
#include "templates/AssociationPage.h"

#include "core/GameManager.h"
#include "templates/StepBuilder.h"

namespace fennimo {

bool AssociationPage::init() {
  if (!DragPage::init()) return false;
  configuration_.loadConfiguration(GameManager::sharedInstance().getKey());
  return true;
}

bool AssociationPage::nextStep() {
  // The lists are about to be replaced, so a drag of one of their pieces has to end first.
  if (drag_.isActive()) abandonDrag();

  const configAssociationStep* step = nullptr;
  StepObjects objects;
  while ((step = findStep(configuration_.steps, ++nstep_))) {
    objects = buildStep(configuration_, *step);
    // A step that asks for slots but lacks pieces or targets is passed over, and nstep_ counts it
    // all the same. A step with no slots is accepted even when empty.
    if (step->nslot <= 0 || (!objects.listA.empty() && !objects.listB.empty())) break;
    // Without this the objects of a rejected final step would land in the lists after the search
    // fails.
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

// With lists of 5 and 4 and a count of 3, both end with 3; a list that is short enough stays as it
// is.
void AssociationPage::keepPairs(int count) {
  for (AssociationObjects* list : {&assObjectListA_, &assObjectListB_}) {
    if (std::ssize(*list) <= count) continue;
    for (auto surplus = list->begin() + count; surplus != list->end(); ++surplus)
      (*surplus)->removeFromParent();
    list->erase(list->begin() + count, list->end());
  }
}

AssociationObject* AssociationPage::objectToHint() const {
  std::vector<AssociationObject*> resting;
  for (AssociationObject* object : assObjectListA_) {
    // Pieces off the stage or in motion are left out; if none remains the result is null.
    if (object->getParent() && object->getNumberOfRunningActions() == 0) resting.push_back(object);
  }
  return resting.empty() ? nullptr : randomOf(resting);
}

void AssociationPage::update(float) {
  AssociationObject* a = getDraggedObject();
  if (!a) return;
  if (!a->getParent()) return abandonDrag();

  AssociationObject* wrongTarget = nullptr;
  bool targetIsBusy = false;
  for (AssociationObject* b : assObjectListB_) {
    if (!b->getParent()) continue;
    const bool near = isInFinalPosition(b->finalWorldPos());
    if (!a->belongsWith(*b)) {
      if (near && !wrongTarget) wrongTarget = b;
    } else if (b->getNumberOfRunningActions() > 0) {
      targetIsBusy = true;
      break;
    } else if (near) {
      // Returns at once, because the hook may replace the list that this loop walks.
      return reachTarget(*b);
    }
  }

  // A copy that was waiting on a target that has gone has no finger left to take it away.
  if (isCopyAdrift() && !targetIsBusy) return releaseDrag();
  if (drag_.hover(wrongTarget != nullptr)) eventAssociationUncorrected(a, wrongTarget);
}

void AssociationPage::startDrag(Node& draggable, const Touch& touch) {
  auto& object = static_cast<AssociationObject&>(draggable);
  stopHint(&object);
  // The copy belongs to the page, outside the scaled background, so it is given the background's
  // scale.
  if (!drag_.lift(*this, object, {.picture = object.getFileName(), .scale = getSfondo()->getScale()}, touch))
    return;
  drag_.copy()->setTag(object.getIdObj());
  eventAssociationTouchBegan(&object);
}

void AssociationPage::reachTarget(AssociationObject& target) {
  // A refusal changes nothing, so a later update can try again.
  if (!admitCopy(target.getParent()->convertToWorldSpace(target.getPosition()))) return;

  // Both must outlive the hook, which may well start the next round.
  const RefPtr<AssociationObject> a = getDraggedObject();
  const RefPtr<AssociationObject> b = &target;
  // Done before the hook, because derived pages test for an empty list A to see whether the round
  // is complete.
  std::erase_if(assObjectListA_, [&](const auto& object) { return object.get() == a.get(); });
  drag_.discard();
  eventAssociationOk(a, b);
  startHint();
}

void AssociationPage::releaseDrag() {
  if (!getDraggedObject()->getParent()) return abandonDrag();
  sendObjectHome({.onLanded = [this, a = getDraggedObject()] { eventAssociationTouchEnded(a); },
                  .staysWhereDropped = freeMove_});
}

void AssociationPage::abandonDrag() {
  touchStartedOnObject_ = false;
  // Held here because the piece is still needed after discard has ended the drag.
  const RefPtr<AssociationObject> a = getDraggedObject();
  drag_.discard();
  a->setVisible(true);
  eventAssociationTouchEnded(a);
  startHint();
}

}  // namespace fennimo
