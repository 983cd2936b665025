#pragma once

#include <map>
#include <string>

#include "PLOVA/Prelude.h"

namespace fennimo {

/// One button of a menu's layout file: a game of a world menu, or a world of the hub.
struct PLOVA_MenuButtonPosObj {
  int key = 0;  ///< The game's key, or the hub button's number.

  // Game buttons.
  Vec2 position;        ///< In pixels of the layout.
  float scalatura = 1;  ///< The scale.
  std::map<std::string, std::string> parameters;

  // Hub buttons.
  std::string appName;  ///< The name of the world.
  std::string image;
  std::string imgTitle;
  std::string imgIcon;
  bool isToDownloadOnDemand = false;
};

}  // namespace fennimo
