#pragma once

#include "support/Game.h"
#include "templates/RunnerBasePage.h"

/// The moves of the runner's player, for tests.
namespace fennimo {

/// The visible things with `tag` that the character has not left behind, the nearest first.
std::vector<Node*> thingsAhead(const RunnerBasePage& page, int tag);

/// Starts the run, or taps if the next thing with `tag` is in the other lane and the last one is well behind.
void steerTowards(Game& game, const RunnerBasePage& page, int tag);

}  // namespace fennimo
