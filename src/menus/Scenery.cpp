/*
 * Builds what a menu stands on: one picture scaled to cover the screen, or a row of pictures
 * joined into a map.
 */
#include "menus/Scenery.h"

#include "core/Layout.h"
#include "engine/scene/Sprite.h"

namespace fennimo {

Node* addCoverBackground(Node& menu, const std::string& picture) {
  Sprite* background = addSprite(menu, picture, menu.getContentSize().middle());
  background->setScale(coverScale(background->getContentSize()));
  return background;
}

Node* addMap(Node& menu, const std::vector<std::string>& pictures) {
  Node* map = menu.addChild(create<Node>());
  Size size;
  for (const std::string& picture : pictures) {
    // The width so far is where the next picture starts: after one 1000 wide, the second stands at
    // x = 1000, and if it is 800 wide the map grows to 1800.
    const Size piece = addSprite(*map, picture, {size.width, 0}, 0, {0, 0})->getContentSize();
    size = {size.width + piece.width, size.height > 0 ? size.height : piece.height};
  }
  map->setContentSize(size);
  scaleToHeightPercent(*map, menu, 100);
  return map;
}

}  // namespace fennimo
