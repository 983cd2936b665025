#pragma once

#include "support/Game.h"
#include "templates/LabirintoPage.h"

/// The moves of the maze player.
namespace fennimo {

/// Steps until every block has popped up or landed; false if that does not happen.
bool waitForBlocks(Game& game, const LabirintoPage& page);
/// Presses `block` and moves a little. True if it is now being dragged; otherwise the finger is up again.
bool pickUp(Game& game, const LabirintoPage& page, const LabirintoObject& block);
/// Moves the finger until the copy is on `target` or has been taken from it. The finger stays down.
void carryTo(Game& game, const LabirintoPage& page, const LabirintoObject& target);

/// One whole move: picks `block` up, carries it to its target and lets go.
void clearBlock(Game& game, const LabirintoPage& page, const LabirintoObject& block);
/// Plays until the level of `step` has been built; false if it does not come.
bool playUntilStep(Game& game, const LabirintoPage& page, int step);

}  // namespace fennimo
