#include "pages/numbers/NumbersPage.h"

#include <algorithm>

namespace fennimo {

Sprite* NumbersPage::addScenery(const std::string& file, Vec2 position, int z, Vec2 anchor) {
  Sprite* sprite = addSprite(*this, file, position, z, anchor);
  sprite->setScale(getSfondo()->getScale());
  return sprite;
}

int NumbersPage::drawTarget(int lowest, int highest) const {
  const int from = std::clamp(getCounterFrom(), lowest, highest);
  const int to = std::clamp(getCounterTo(), from, highest);
  return from + randomBelow(to - from + 1);
}

}  // namespace fennimo
