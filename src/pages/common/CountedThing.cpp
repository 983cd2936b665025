/*
 * Builds a counted thing's movements from actions: a hop back to where it stands, and a flight to
 * a random point while it fades.
 */
#include "pages/common/CountedThing.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"

namespace fennimo {

constexpr float kHopSeconds = 0.8f;

ActionPtr hopOnTheSpot(const Node& node) {
  return jumpTo(kHopSeconds, node.getPosition(), node.getBoundingBox().size.height, 1);
}

Vec2 scatterPoint(float width, float near, float far) {
  const float u = randomBetween(0, 1), v = randomBetween(0, 1);
  // For a thing 50 wide with `near` 1 and `far` 9, shares of 0 and 1 give 50 and 500.
  return {near * width + far * width * u, near * width + far * width * v};
}

void CountedThing::runAnimJump() { runAction(hopOnTheSpot(*this)); }

void CountedThing::runAnimEscape() {
  stopAllActions();
  const Vec2 away = scatterPoint(getBoundingBox().size.width, 1, 9);
  runAction(spawn(easeIn(moveTo(kEscapeSeconds, away), 1), fadeTo(kEscapeSeconds, 0)));
}

}  // namespace fennimo
