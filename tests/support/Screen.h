#pragma once

#include <string>
#include <vector>

namespace fennimo {

/// The hub, a world's menu (key 0) or one of its games.
struct Screen {
  std::string world;
  int key = 0;
  int sceneType = 0;
  std::string page;  ///< The class's name.

  bool isGame() const { return key != 0; }
  /// "Farm_3": fit for a test or a file.
  std::string name() const { return world + "_" + std::to_string(key); }
};

/// Every screen that the scene table can make, world by world.
std::vector<Screen> allScreens();

}  // namespace fennimo
