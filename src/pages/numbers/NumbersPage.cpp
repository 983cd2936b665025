#include "pages/numbers/NumbersPage.h"

#include <algorithm>

namespace fennimo {

Sprite* NumbersPage::addScenery(const std::string& file, Vec2 position, int z, Vec2 anchor) {
  Sprite* sprite = addSprite(*this, file, position, z, anchor);
  sprite->setScale(getSfondo()->getScale());
  return sprite;
}

int NumbersPage::drawTarget(int lowest, int highest) const {
  return drawTarget({.counterFrom = getCounterFrom(), .counterTo = getCounterTo()}, lowest, highest);
}

int NumbersPage::drawTarget(const configCounterStep& step, int lowest, int highest) {
  const int from = std::clamp(step.counterFrom, lowest, highest);
  const int to = std::clamp(step.counterTo, from, highest);
  return from + randomBelow(to - from + 1);
}

}  // namespace fennimo
