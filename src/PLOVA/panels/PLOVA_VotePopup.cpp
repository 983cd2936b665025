/*
 * Builds the popup from the inside out: the picture comes first, and the buttons and message are
 * then placed as fractions of its content size. Without the picture `init` fails and nothing else
 * is made, while a missing button or message is left out.
 */
#include "PLOVA/panels/PLOVA_VotePopup.h"

#include "PLOVA/controls/PLOVA_KidsControlButton2.h"
#include "PLOVA/host/Localization.h"
#include "PLOVA/host/PLOVA_Bridge.h"
#include "PLOVA/panels/Fit.h"

namespace fennimo {

bool PLOVA_VotePopup::init() {
  if (!PLOVA_PanelLayer::init()) return false;
  panel_ = addChild(create<Sprite>(image_));
  if (!panel_) return false;
  fitWidth(*panel_, getScreenSize().width * widthPercent_ / 100);
  const Size size = panel_->getContentSize();

  if (auto* rate = panel_->addChild(create<PLOVA_KidsControlButton2>("popup_button.png"))) {
    rate->setLabelColor({89, 43, 8});
    rate->setText(PLOVA_LocalizedString("vota_btn"), kLuckiestGuy, 30);
    rate->setPosition(size.at(0.5f, 0.18f));
    rate->setSelectorRelease(callback(this, &PLOVA_VotePopup::onBtnVoteClick));
  }
  if (auto* close = panel_->addChild(create<PLOVA_Button>("X_popup.png"))) {
    // Anchored at its top right corner, the button keeps its inset from the panel's corner
    // whatever size `fitHeight` gives it.
    close->setAnchorPoint({1, 1});
    close->setPosition(size.at(0.98f, 0.94f));
    fitHeight(*close, 0.22f * size.height);
    close->setSelectorPressed(callback(this, &PLOVA_VotePopup::onBtnCloseClick));
  }
  if (auto* message = panel_->addChild(
          create<PLOVA_LabelTTF>(message_, kLuckiestGuy, 23, true, Size{0.95f * size.width, 0})))
    message->setPosition(size.at(0.5f, 0.48f));

  PLOVA_Bridge::sharedBridge().trackEvent("Vote", "Popup", "Open", 0);
  return true;
}

void PLOVA_VotePopup::onBtnVoteClick() {
  // The selector gets this popup, so it runs before the closing starts.
  voted_(this);
  runCloseAnimationAndRemove();
}

}  // namespace fennimo
