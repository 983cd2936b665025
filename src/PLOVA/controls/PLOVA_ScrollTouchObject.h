#pragma once

#include "PLOVA/controls/PLOVA_TouchObject.h"

namespace fennimo {

/// An item of a scroll strip.
class PLOVA_ScrollTouchObject : public PLOVA_TouchObject {
 public:
  using PLOVA_TouchObject::PLOVA_TouchObject;

  /// True greys the item while it is pressed.
  void setPressEffectEnabled(bool enabled) { pressEffectEnabled_ = enabled; }
  /// True has the strip put the item behind the parental gate.
  bool getKidsControlEnabled() const { return kidsControlEnabled_; }
  void setKidsControlEnabled(bool enabled) { kidsControlEnabled_ = enabled; }

 protected:
  void eventPressedInternal(const Touch& touch) override;
  void eventReleasedInternal(const Touch& touch) override;
  void eventCancelledInternal(const Touch& touch) override { eventReleasedInternal(touch); }

 private:
  void animPressed() { showTint({155, 155, 155}); }
  void animReleased() { showTint(kWhite); }
  void showTint(Color color);

  bool pressEffectEnabled_ = false;
  bool kidsControlEnabled_ = false;
};

}  // namespace fennimo
