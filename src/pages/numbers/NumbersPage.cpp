/*
 * Adds props to the page itself and gives them the background's scale, so both match.
 */
#include "pages/numbers/NumbersPage.h"

namespace fennimo {

Sprite* NumbersPage::addScenery(const std::string& file, Vec2 position, int z, Vec2 anchor) {
  Sprite* sprite = addSprite(*this, file, position, z, anchor);
  sprite->setScale(getSfondo()->getScale());
  return sprite;
}

}  // namespace fennimo
