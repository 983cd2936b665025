#pragma once

#include "PLOVA/controls/PLOVA_Button.h"

namespace fennimo {

/// A button behind the parental gate: releasing it asks a grown-up for a sum, and only the right answer
/// runs its action.
class PLOVA_KidsControlButton2 : public PLOVA_Button {
 public:
  using PLOVA_Button::PLOVA_Button;

  /// Either sets the gated action.
  void setSelectorPressed(Handler handler) override { setSelectorPressed(std::move(handler), false); }
  void setSelectorRelease(Handler handler) override { setSelectorRelease(std::move(handler), false); }
  /// With `plain` there is no gate, and `handler` is an ordinary selector.
  void setSelectorPressed(Handler handler, bool plain);
  void setSelectorRelease(Handler handler, bool plain);
  /// Sets the gated action and leaves the other selectors alone.
  void setSelectorKids(Handler handler) { gatedAction_ = std::move(handler); }

  /// False leaves the page without its back key after a pass, for an action that opens a panel.
  void setEnabledManageKeyBackOnExit(bool enabled) { enabledManageKeyBackOnExit_ = enabled; }
  /// Asks for the easier gate, which the remote configuration must also allow.
  void setEnableSemplifiedKidsControl(bool enable) { enableSemplifiedKidsControl_ = enable; }

 protected:
  void eventReleasedInternal(const Touch& touch) override;

 private:
  void openGate();
  void eventUnlocked() { gatedAction_(this); }

  Handler gatedAction_;
  bool plainAction_ = false;
  bool enabledManageKeyBackOnExit_ = true;
  bool enableSemplifiedKidsControl_ = false;
};

}  // namespace fennimo
