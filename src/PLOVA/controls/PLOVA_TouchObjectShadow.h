#pragma once

#include "PLOVA/controls/PLOVA_TouchObject.h"

namespace fennimo {

/// A touch object that can cast a drop shadow: the copy of a picture that follows the finger in a drag.
class PLOVA_TouchObjectShadow : public PLOVA_TouchObject {
 public:
  using PLOVA_TouchObject::PLOVA_TouchObject;

  /// Fades the shadow in, a little right of and below the picture.
  void showShadow();
  /// Fades it out again.
  void hideShadow();
  /// Null until first shown.
  Sprite* getShadow() const { return shadow_; }

 private:
  RefPtr<Sprite> shadow_;
  bool shown_ = false;
};

}  // namespace fennimo
