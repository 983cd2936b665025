#pragma once

#include "PLOVA/layers/PLOVA_PageLayer.h"

namespace fennimo {

/// What the hub and the world menus share: they are the screens between games, where a popup may appear.
class MenuPage : public PLOVA_PageLayer {
 public:
  MenuPage() { popupActionOnInit_ = false; }
  void onEnter() override;

 protected:
  static constexpr char kTheme[] = "maintheme_2.mp3";

  /// Runs as the menu enters, while `GameManager::getMainPageCreated` still tells whether it is the first.
  virtual void animationIn() {}

  static void trackMenuScreen(const std::string& world);
};

}  // namespace fennimo
