/*
 * Puts together the store screen: icons at the bottom, a strip of banners above them and a header
 * on top. `init` reads the list, fills the grid and the strip from it, and then connects all their
 * buttons to `onButtonClick`. That method opens the item's page and tracks the click.
 * `gatePassed_` is shared by all the buttons: the first click that arrives sets it and connects
 * them anew, so that later ones are handled without the gate.
 */
#include "PLOVA/panels/PLOVA_Store_Panel.h"

#include "PLOVA/ScreenClass.h"
#include "PLOVA/host/PLOVA_Bridge.h"
#include "PLOVA/panels/Fit.h"
#include "PLOVA/panels/PLOVA_Store_GridScrollViewLayer.h"
#include "PLOVA/panels/PLOVA_Store_LoopScroll.h"
#include "PLOVA/promo/PLOVA_AdvManager.h"
#include "PLOVA/promo/PLOVA_Network.h"

namespace fennimo {
namespace {

bool isLandscape(Size screen) { return screen.width > screen.height; }
bool isSquarish(Size screen) { return screenClass(screen) == ScreenClass::Ratio4x3; }

/// The part of the screen's height that the icons take.
float iconShare(Size screen) {
  // The banners take the rest up to 0.9 of the height, where the header begins.
  if (isLandscape(screen)) return isSquarish(screen) ? 0.5f : 0.45f;
  return isSquarish(screen) ? 0.6f : 0.65f;
}

/// The full width of the screen between two fractions of its height.
Rect band(Size screen, float from, float to) {
  // From 0.45 to 0.9 on a screen 1000 high, this starts at 450 and is 450 high.
  return {screen.at(0, from), {screen.width, (to - from) * screen.height}};
}

}  // namespace

bool PLOVA_Store_Panel::init() {
  if (!PLOVA_PanelLayer::init()) return false;
  setTag(kTag);
  setTurnDownVolume(true);

  // One flag picks the list and goes to both the grid and the strip, so the two always agree on
  // where the items come from.
  const bool shipped = !PLOVA_AdvManager::sharedInstance().checkStoreImagesAndSetUDEF();
  PLOVA_Store_Config list;
  list.deserialize(shipped ? "list_store_default.xml" : PLOVA_AdvManager::getStoreFilename());

  const Size screen = getScreenSize();
  panel_ = addChild(create<Node>());
  panel_->setContentSize(screen);
  panel_->setAnchorPoint({0.5f, 0.5f});

  const Rect iconArea = band(screen, 0, iconShare(screen));
  fillArea(*panel_->addChild(makeSprite("store_sfondo_icons.jpg")), iconArea);
  grid_ = panel_->addChild(create<PLOVA_Store_GridScrollViewLayer>(iconArea.size));
  grid_->loadObjects(list, shipped);

  // The upper two backgrounds take touches, and so keep them from the icons that have scrolled behind them.
  const Rect bannerArea = band(screen, iconShare(screen), 0.9f);
  // Added after the grid so that it covers icons scrolled upwards, and before the strip so that
  // the banners lie on top of it.
  if (auto* background = panel_->addChild(create<PLOVA_TouchObject>("store_sfondo_banners.jpg")))
    fillArea(*background, bannerArea);
  carousel_ = panel_->addChild(create<PLOVA_Store_LoopScroll>(bannerArea.size, list.banners, shipped));
  if (carousel_) carousel_->setPosition(bannerArea.origin);

  addHeader(band(screen, 0.9f, 1));
  // Needs the grid and the strip filled, since it goes through the buttons they hold.
  connectButtons();
  PLOVA_Bridge::sharedBridge().trackScreen("QuendorApp Store");
  return true;
}

void PLOVA_Store_Panel::addHeader(const Rect& area) {
  const Size screen = getScreenSize();
  if (auto* background = panel_->addChild(create<PLOVA_TouchObject>("store_sfondo_header.jpg")))
    fillArea(*background, area);

  // Tall portrait screens have less width for the logo, so they get the small one.
  const bool narrow = !isLandscape(screen) && !isSquarish(screen);
  auto* logo =
      panel_->addChild(makeSprite(narrow ? "store_logo_header_small.png" : "store_logo_header_standard.png"));
  logo->setAnchorPoint({0, 0});
  logo->setPosition(area.origin);
  fitHeight(*logo, area.size.height);

  auto* close = panel_->addChild(create<PLOVA_Button>(isLandscape(screen) ? "store_btn_close_landscape.png"
                                                                          : "store_btn_close_portrait.png"));
  if (!close) return;
  close->setEffect(enumPressEffect::ElasticShrink);
  fitHeight(*close, 0.09f * screen.height);
  // The centre lies 0.55 of the button's size in from the corner, which leaves a margin of 0.05: a
  // button 100 wide ends 5 short of the edge.
  close->setPosition(screen.at(1, 1) - close->getBoundingBox().size.at(0.55f, 0.55f));
  close->setSelectorPressed(callback(this, &PLOVA_Store_Panel::onBtnCloseClick));
}

void PLOVA_Store_Panel::connectButtons() {
  const auto connect = [this](StoreButton* button, const char* kind) {
    // `gatePassed_` is handed over as it is now, so a later change reaches the buttons only by
    // connecting them again.
    button->setSelectorRelease([this, button, kind] { onButtonClick(*button, kind); }, gatePassed_);
  };
  for (StoreButton* icon : grid_->getImages()) connect(icon, "Icon");
  // The strip is null when it could not be created, and the icons then work without it.
  if (!carousel_) return;
  for (const auto& banner : carousel_->getObjects()) connect(banner, "Banner");
}

void PLOVA_Store_Panel::onButtonClick(const StoreButton& button, const std::string& kind) {
  // The first click has come through the gate, so the press is not checked for it. From then on, a
  // button whose press was dropped by a drag is ignored.
  if (!gatePassed_) {
    disableAllKidsControls();
  } else if (!button.getIsPressed()) {
    return;  // The finger was scrolling.
  }
  if (!PLOVA_Network::checkConnectionOrTell(*this)) return;

  auto& bridge = PLOVA_Bridge::sharedBridge();
  const StoreItem& item = button.getItem();
  if (item.dataIsLink) {
    bridge.openURL(item.dataUrl);
  } else {
    bridge.openStore(item.dataUrl);
  }
  bridge.trackEvent("Store", kind, item.dataName, 0);
}

void PLOVA_Store_Panel::disableAllKidsControls() {
  // Set before connecting, because `connectButtons` passes the flag on to each button.
  gatePassed_ = true;
  connectButtons();
}

}  // namespace fennimo
