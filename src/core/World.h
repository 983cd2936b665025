#pragma once

#include <string_view>
#include <vector>

#include "core/SceneTypes.h"

namespace fennimo {

/// One of the nine worlds: its menu and the game behind each key.
struct World {
  std::string_view name;
  scenes::SceneTypes menu;
  /// From key 1 on. A key without a game holds the hub.
  std::vector<scenes::SceneTypes> games;
  /// Where keys outside `games` lead.
  scenes::SceneTypes otherKeys = scenes::kHub;

  scenes::SceneTypes sceneOf(int key) const;
};

const std::vector<World>& worlds();

/// Null for the hub's name and any other that is no world's.
const World* findWorld(std::string_view name);

}  // namespace fennimo
