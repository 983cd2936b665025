#pragma once

#include <vector>

#include "PLOVA/controls/PLOVA_TouchObject.h"
#include "engine/scene/Layer.h"

namespace fennimo {

struct SwipeGesture;

/// A carousel: a row of slots that a finger drags or swipes, and that comes to rest with one in the middle.
/// A slot's id, which is its tag, is its place in the list given at creation.
class PLOVA_SwipeScroll : public Layer {
 public:
  using Slots = std::vector<RefPtr<PLOVA_TouchObject>>;

  /// `spacing` is the gap between slots in pixels. An `endless` row wraps round. With `autoMove` it advances
  /// every 4 s while nobody touches it.
  PLOVA_SwipeScroll(Size area, float spacing, Slots slots, bool endless, bool autoMove = false);

  bool init() override;
  void update(float seconds) override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

  /// Called with a tapped slot.
  void setSelectorRelease(PLOVA_TouchObject::Handler handler) { released_ = std::move(handler); }
  /// Called with the current slot after a move that changed it. Slot 0 counts as reported at the start.
  void setSelectorSlotChanged(PLOVA_TouchObject::Handler handler) { slotChanged_ = std::move(handler); }

  /// Brings slot `id` to the middle in `seconds`. An unknown id is ignored.
  void setCurrentSlot(int id, float seconds = 0);
  /// -1 when there are no slots.
  int getCurrentSlotId() const;
  /// Null for an unknown id.
  PLOVA_TouchObject* getSlot(int id) const { return getChildByTag<PLOVA_TouchObject>(id); }
  /// In their present order, from the left.
  const Slots& getSlots() const { return slots_; }

  /// Whether the touch in progress has turned out to be a drag or a swipe rather than a tap.
  bool getHasMoved() const { return hasMoved_; }
  /// A disabled carousel can be neither dragged nor swiped.
  bool getEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

 private:
  /// How far the row must move for `slot` to be in the middle.
  float wayToMiddle(const Node& slot) const;
  void pressedSlot(PLOVA_TouchObject* slot) { pressedSlot_ = slot; }
  void releaseSlot(PLOVA_TouchObject* slot);
  void didSwipe(const SwipeGesture& swipe);
  void moveSlot(float dx, float seconds);
  void moveSlotsEnded();
  void centerSlot();
  void stopSlots();
  void wrapAround();
  void startAutoMove();
  void animateSlot();

  Slots slots_;
  RefPtr<PLOVA_TouchObject> pressedSlot_;
  PLOVA_TouchObject::Handler released_;
  PLOVA_TouchObject::Handler slotChanged_;
  float spacing_;
  int currentIndex_ = 0;
  int lastReportedId_ = 0;
  bool endless_;
  bool autoMove_;
  bool touchActive_ = false;
  bool hasMoved_ = false;
  bool handledSwipe_ = false;
  bool enabled_ = true;
};

}  // namespace fennimo
