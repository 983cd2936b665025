#pragma once

#include "support/Game.h"
#include "templates/PioggiaBasePage.h"

/// The moves of the falling-objects player, for tests.
namespace fennimo {

/// The lowest drop that is falling, unsaved, above the umbrella; null if there is none.
PersonaggioRube* nextDrop(const PioggiaBasePage& page);

/// Drags the umbrella's middle to the window's `x`, or as far that way as one stroke goes.
void dragUmbrellaTo(Game& game, const PioggiaBasePage& page, float x);

/// Drags the umbrella under the next drop, if there is one.
void catchNextDrop(Game& game, PioggiaBasePage& page);

}  // namespace fennimo
