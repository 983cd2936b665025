/*
 * Lists the hub, then each world's menu followed by its games, by looking up their scene types in
 * the scene table. A type without a row is left out.
 */
#include "support/Screen.h"

#include <algorithm>

#include "app/SceneTable.h"
#include "core/World.h"

namespace fennimo {

std::vector<Screen> allScreens() {
  std::vector<Screen> screens;
  const auto add = [&, table = sceneTable()](std::string_view world, int key, scenes::SceneTypes type) {
    const auto row = std::ranges::find(table, type, &GameManager::Page::type);
    if (row != table.end()) screens.push_back({std::string(world), key, type, std::string(row->className)});
  };
  add(GameManager::kHubName, 0, scenes::kHub);
  for (const World& world : worlds()) {
    add(world.name, 0, world.menu);
    for (int key = 1; key <= std::ssize(world.games); ++key) {
      // A key mapped to the hub is skipped but keeps its number: without key 2, keys 1 and 3
      // remain.
      if (world.sceneOf(key) != scenes::kHub) add(world.name, key, world.sceneOf(key));
    }
  }
  return screens;
}

}  // namespace fennimo
