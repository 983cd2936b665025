#include "templates/DragPage.h"

namespace fennimo {

bool DragPage::init() {
  if (!ActivityPage::init()) return false;
  enableSingleTouch();
  startHint();
  scheduleUpdate();
  return true;
}

bool DragPage::onTouchBegan(const Touch& touch) {
  if (drag_.isActive()) return false;
  touchStartedOnObject_ = draggableAt(touch.location) != nullptr;
  return true;
}

void DragPage::onTouchMoved(const Touch& touch) {
  if (!touchStartedOnObject_) return;
  if (drag_.isActive()) return drag_.follow(touch);
  // What the finger was on before this move is what it means, even if it has left it since: a quick finger
  // or sparse moves may leave a thin piece before the first move is heard. The copy then makes the move.
  Node* object = draggableAt(touch.previousLocation);
  if (object && canBeTaken(*object)) startDrag(*object, touch);
}

void DragPage::onTouchEnded(const Touch& touch) {
  if (touchStartedOnObject_ && drag_.isHeldBy(touch)) releaseDrag();
}

bool DragPage::admitCopy(Vec2 target) {
  touchStartedOnObject_ = false;
  if (drag_.isGliding()) return false;
  if (!allowAssociation_) drag_.glideTo(target);
  return allowAssociation_;
}

void DragPage::sendObjectHome(DragCopy::Flight flight) {
  touchStartedOnObject_ = false;
  flight.onLanded = [this, landed = std::move(flight.onLanded)] {
    landed();
    // Another drag may have begun during the flight; its end restarts the hints.
    if (!drag_.isActive()) startHint();
  };
  drag_.flyBack(std::move(flight));
}

}  // namespace fennimo
