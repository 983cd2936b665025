/*
 * On entry the subclass's `animationIn` runs first, then the main page is marked as created, and a
 * popup is chosen last; marking it earlier would make even the first entry look like a return.
 */
#include "menus/MenuPage.h"

#include "PLOVA/host/PLOVA_Bridge.h"
#include "PLOVA/promo/PLOVA_PopupManager.h"
#include "core/GameManager.h"

namespace fennimo {

void MenuPage::onEnter() {
  PLOVA_PageLayer::onEnter();
  animationIn();
  GameManager::sharedInstance().setMainPageCreated(true);
  PLOVA_PopupManager::sharedInstance().chooseAndShowPopup();
}

void MenuPage::trackMenuScreen(const std::string& world) {
  PLOVA_Bridge::sharedBridge().trackScreen("MainPage " + world);
}

}  // namespace fennimo
