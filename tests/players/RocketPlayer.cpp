/*
 * Looks through the round's objects for the first whose middle lies in the window, and taps there;
 * without one the call does nothing.
 */
#include "players/RocketPlayer.h"

#include "PLOVA/controls/PLOVA_TouchObject.h"
#include "players/Player.h"

namespace fennimo {
namespace {

void shootOne(Game& game, GamesCivettaPage& page) {
  if (const auto point = shootablePoint(page)) game.tap(*point);
}

const bool enrolled = enrolPlayer<GamesCivettaPage>(Fit::Page, shootOne);

}  // namespace

std::optional<Vec2> shootablePoint(const GamesCivettaPage& page) {
  const Rect window{{0, 0}, page.getScreenSize()};
  for (const auto& object : page.getStepObjects()) {
    // Objects that are disabled or already taken off their parent are no targets.
    if (!object->getEnabled() || !object->getParent()) continue;
    const Vec2 middle = object->convertToWorldSpace(object->getContentSize().middle());
    if (window.contains(middle)) return middle;
  }
  return std::nullopt;
}

}  // namespace fennimo
