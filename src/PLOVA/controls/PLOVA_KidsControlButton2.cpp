/*
 * Keeps the gated action apart from the ordinary selectors and runs it only when the gate reports
 * a pass. A release opens the gate on the nearest enclosing layer, and the action then gets this
 * button as its sender.
 */
#include "PLOVA/controls/PLOVA_KidsControlButton2.h"

#include "PLOVA/controls/PLOVA_KidsControlPopUp.h"
#include "PLOVA/host/PLOVA_Bridge.h"

namespace fennimo {

// Clearing the ordinary selector keeps a gated action from running on the press itself. Both
// setters write the same flag, so the last call decides whether a release opens the gate.
void PLOVA_KidsControlButton2::setSelectorPressed(Handler handler, bool plain) {
  plainAction_ = plain;
  PLOVA_Button::setSelectorPressed(plain ? handler : nullptr);
  if (!plain) setSelectorKids(std::move(handler));
}

void PLOVA_KidsControlButton2::setSelectorRelease(Handler handler, bool plain) {
  plainAction_ = plain;
  PLOVA_Button::setSelectorRelease(plain ? handler : nullptr);
  if (!plain) setSelectorKids(std::move(handler));
}

void PLOVA_KidsControlButton2::eventReleasedInternal(const Touch& touch) {
  PLOVA_Button::eventReleasedInternal(touch);
  if (!plainAction_ && (getIsPressed() || getDisableCheckTouchInside())) openGate();
}

void PLOVA_KidsControlButton2::openGate() {
  Node* layer = getParent();
  while (layer && !dynamic_cast<PLOVA_Layer*>(layer)) layer = layer->getParent();
  // Without a layer above the button there is nowhere to put the gate: the event is tracked and
  // the action does not run.
  if (!layer)
    return PLOVA_Bridge::sharedBridge().trackEvent("Error", "KidsControl", "eventReleasedInternal", 0);

  const auto gate = create<PLOVA_KidsControlPopUp>(enableSemplifiedKidsControl_);
  gate->setEnabledManageKeyBackOnExit(enabledManageKeyBackOnExit_);
  // The gate keeps the button alive, which its owner may remove meanwhile.
  gate->setPlayButtonPressedSelector([button = RefPtr(this)] { button->eventUnlocked(); });
  layer->addChild(gate, PLOVA_KidsControlPopUp::kZOrder, PLOVA_KidsControlPopUp::kTag);
}

}  // namespace fennimo
