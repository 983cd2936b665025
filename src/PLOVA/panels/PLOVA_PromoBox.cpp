/*
 * Shows a promotion picture as one large button with a close button near its corner. `init` scales
 * the picture and gives `panel_` its size, which `addCloseButton` then needs to find the corner. A
 * tap ends in `onBannerClick`, which asks the shared `PLOVA_AdvManager` for the current banner,
 * opens its link and closes the box.
 */
#include "PLOVA/panels/PLOVA_PromoBox.h"

#include <algorithm>

#include "PLOVA/controls/PLOVA_KidsControlButton2.h"
#include "PLOVA/host/PLOVA_Bridge.h"
#include "PLOVA/host/StoreKeys.h"
#include "PLOVA/panels/Fit.h"
#include "PLOVA/promo/PLOVA_AdvManager.h"
#include "PLOVA/promo/PLOVA_Network.h"

namespace fennimo {

bool PLOVA_PromoBox::init() {
  const auto banner = create<PLOVA_KidsControlButton2>(image_);
  if (!banner || !PLOVA_PanelLayer::init()) return false;

  const Size room = getScreenSize() * (percent_ / 100);
  const Size picture = banner->getContentSize();
  // The smaller ratio keeps the whole picture inside the room. A 400 x 400 picture in a room of
  // 800 x 480 gets min(2, 1.2) = 1.2 and becomes 480 x 480.
  banner->setScale(std::min(room.width / picture.width, room.height / picture.height));
  banner->setAnchorPoint({0, 0});
  banner->setEnableSemplifiedKidsControl(true);
  banner->setSelectorRelease(callback(this, &PLOVA_PromoBox::onBannerClick));

  panel_ = addChild(create<Node>());
  panel_->setAnchorPoint({0.5f, 0.5f});
  panel_->setContentSize(banner->getBoundingBox().size);
  panel_->addChild(banner);
  addCloseButton();
  PLOVA_Bridge::sharedBridge().trackScreen("Promo Banner");
  return true;
}

void PLOVA_PromoBox::addCloseButton() {
  auto* button = panel_->addChild(create<PLOVA_Button>("X_banner.png"));
  if (!button) return;
  button->setSelectorPressed(callback(this, &PLOVA_PromoBox::onBtnCloseClick));
  fitHeight(*button, 0.1f * getScreenSize().height);

  // On the banner's corner, unless it would stick out of the screen.
  const Vec2 corner = panel_->getContentSize().at(1, 1);
  // The furthest centre that keeps the button on the screen, in the panel's coordinates and for a
  // centred panel. With a panel 980 wide, a screen of 1000 and a button of 60 it is 490 + 500 - 30
  // = 960, so the button moves in from 980.
  const Vec2 limit = corner / 2.f + getscreenMiddle() - button->getBoundingBox().size.middle();
  button->setPosition(std::min(corner.x, limit.x), std::min(corner.y, limit.y));
}

void PLOVA_PromoBox::onBannerClick() {
  const PLOVA_Banner* banner = PLOVA_AdvManager::sharedInstance().getCurrentBanner();
  if (!banner) return;
  // Only a tap made with a connection is remembered as a click. Tracking and opening the link
  // happen either way.
  if (PLOVA_Network::checkConnection()) {
    store().set(keys::kBannerClicked, true);
    store().flush();
  }
  PLOVA_Bridge::sharedBridge().trackEvent("Banner", "Tap", banner->name, 0);
  PLOVA_Bridge::sharedBridge().openURL(banner->linkAndroid);
  runCloseAnimationAndRemove();
}

}  // namespace fennimo
