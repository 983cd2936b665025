#pragma once

#include "PLOVA/controls/PLOVA_TouchObject.h"

namespace fennimo {

/// A box whose check mark turns over on each press. The pressed selector still sees the old state.
class PLOVA_CheckBox : public PLOVA_TouchObject {
 public:
  PLOVA_CheckBox(const std::string& boxImage, const std::string& checkImage, bool checked);

  bool getChecked() const { return checked_; }
  /// Changes the value alone, not the mark.
  void setChecked(bool checked) { checked_ = checked; }
  Sprite* getImageCheck() const { return imageCheck_; }

 protected:
  void eventPressedInternal(const Touch& touch) override;

 private:
  RefPtr<Sprite> imageCheck_;
  bool checked_;
};

}  // namespace fennimo
