/*
 * Mends the number in two stages: while a piece and its ready target can be found, a move drags
 * that piece; when there is no such pair, it taps a squirting leak instead.
 */
#include "players/LeaksPlayer.h"

#include "players/AssociationPlayer.h"
#include "players/Player.h"

namespace fennimo {
namespace {

/// The pieces to their places, then the leaks.
void mendTheNumber(Game& game, ScriviCoccoPage& page) {
  if (findRightPair(page)) return dragOneToItsTarget(game, page);
  plugALeak(game, page);
}

const bool enrolled = enrolPlayer<ScriviCoccoPage>(Fit::Page, mendTheNumber);

}  // namespace

bool plugALeak(Game& game, const ScriviCoccoPage& page) {
  for (const auto& leak : page.getLeaks()) {
    if (!ScriviCoccoPage::isSquirting(*leak)) continue;
    game.tap(*leak);
    return true;
  }
  return false;
}

}  // namespace fennimo
