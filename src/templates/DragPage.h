#pragma once

#include "templates/ActivityPage.h"
#include "templates/DragCopy.h"

namespace fennimo {

/// The gesture of the templates in which a copy of an object is dragged to a target: one finger, one copy at
/// a time, and hints in between. A template says what can be dragged, and judges the copy in its `update`.
class DragPage : public ActivityPage {
 public:
  bool init() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

  /// The copy under the finger; null between drags.
  PLOVA_TouchObjectShadow* getcurrentObj() const { return drag_.copy(); }

 protected:
  /// How near a target counts as on it, in percent of the screen's height.
  void setRadiusDistance(int percent) { radiusDistance_ = percent; }
  /// While false, a copy that reaches its target waits there and every touch is refused.
  void setAllowAssociation(bool allow) { allowAssociation_ = allow; }

  // For the templates.

  /// Whether the copy counts as on a target at a point of the window.
  bool isInFinalPosition(Vec2 target) const { return drag_.isNear(target, radiusDistance_); }
  /// Takes the copy from the finger, as it has reached its target at a point of the window. True when the
  /// match may be made now; otherwise the copy waits on the target.
  bool admitCopy(Vec2 target);
  /// Whether the copy has left the finger and is not on its way to a target either.
  bool isCopyAdrift() const { return !touchStartedOnObject_ && !drag_.isGliding(); }
  /// Ends the drag with the object's flight, after which the hints resume.
  void sendObjectHome(DragCopy::Flight flight);

  DragCopy drag_;
  /// True from a touch on an object until its copy is let go or has reached its target.
  bool touchStartedOnObject_ = false;

 private:
  /// What a finger at a point of the window would drag; null if nothing.
  virtual Node* draggableAt(Vec2 world) const = 0;
  /// Lifts a copy of an object that `draggableAt` gave.
  virtual void startDrag(Node& object, const Touch& touch) = 0;
  /// The finger has let go of the copy.
  virtual void releaseDrag() = 0;

  int radiusDistance_ = 5;
  bool allowAssociation_ = true;
};

}  // namespace fennimo
