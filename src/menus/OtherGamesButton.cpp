/*
 * Works as a frame for one advert at a time: `init` measures a placeholder once, and the scale
 * found then is used for each later advert. What a press does is decided at that moment: the store
 * panel if its images are there, or else the current advert's link.
 */
#include "menus/OtherGamesButton.h"

#include "PLOVA/host/PLOVA_Bridge.h"
#include "PLOVA/host/StoreKeys.h"
#include "PLOVA/panels/PLOVA_Store_Panel.h"
#include "PLOVA/promo/PLOVA_AdvManager.h"
#include "engine/base/Callback.h"
#include "engine/scene/Director.h"

namespace fennimo {

OtherGamesButton::OtherGamesButton(Look look)
    : PLOVA_KidsControlButton2(look == Look::Wide ? "main_btn_TZ1_othergames.png"
                                                  : "main_btn_othergames.png"),
      look_(look) {}

bool OtherGamesButton::init() {
  if (!PLOVA_KidsControlButton2::init()) return false;
  setEnableSemplifiedKidsControl(true);
  // The store panel has gates of its own.
  setSelectorRelease(callback(this, &OtherGamesButton::altriGiochiButtonPressed),
                     PLOVA_AdvManager::sharedInstance().checkStoreImagesAndSetUDEF());
  setVisible(false);

  // Every advert takes the place that the placeholder is given.
  const auto placeholder = create<Sprite>("advplaceholder.png");
  // Without the placeholder the button still works, and `advertScale_` stays 1.
  if (!placeholder) return true;
  const Size own = getContentSize(), advert = placeholder->getContentSize();
  // The wide look fits the advert by height, the upright one by width: an advert 440 wide on a
  // button 200 wide gets 0.88 * 200 / 440 = 0.4.
  advertScale_ = look_ == Look::Wide ? 0.9f * own.height / advert.height : 0.88f * own.width / advert.width;
  showAdvert(placeholder);
  return true;
}

void OtherGamesButton::placeInCorner(float scale) {
  setScale(scale);
  // The scale must be set first, as the bounding box includes it. A button that measures 100 by
  // 100 after scaling is positioned 55 from the top and right edges.
  setPosition(winSize().at(1, 1) - getBoundingBox().size.at(0.55f, 0.55f));
}

void OtherGamesButton::updateAndReplaceAdv() {
  showAdvert(PLOVA_AdvManager::sharedInstance().loadCurrentAdvImage());
}

void OtherGamesButton::showAdvert(const RefPtr<Sprite>& advert) {
  // The last advert goes before the new one is added, so if none can be added the button is left
  // bare.
  removeAllChildren();
  if (!addChild(advert)) return;
  const bool wide = look_ == Look::Wide;
  advert->setAnchorPoint(wide ? Vec2{1, 0.5f} : Vec2{0.5f, 0});
  advert->setPosition(getContentSize().at(wide ? Vec2{0.98f, 0.5f} : Vec2{0.5f, 0.04f}));
  advert->setScale(advertScale_);
}

void OtherGamesButton::altriGiochiButtonPressed() {
  auto& promotion = PLOVA_AdvManager::sharedInstance();
  auto& bridge = PLOVA_Bridge::sharedBridge();
  if (promotion.checkStoreImagesAndSetUDEF()) {
    getParent()->addChild(create<PLOVA_Store_Panel>(), PLOVA_Store_Panel::kZOrder);
    bridge.trackEvent("Store", "Main", "Click", 0);
  } else if (promotion.checkAdvImagesAndSetUDEF()) {
    const std::string link = store().get(keys::kLinkCurrentAdv);
    // An advert without a link opens nothing and is not tracked as a click.
    if (link.empty()) return;
    bridge.openStore(link);
    bridge.trackEvent("Adv", "Click", link, 0);
  }
}

}  // namespace fennimo
