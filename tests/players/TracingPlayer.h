#pragma once

#include "support/Game.h"
#include "templates/LineeRetteBasePage.h"
#include "templates/LineeSplineBasePage.h"

namespace fennimo {

/// Whether the page shows where to begin a stroke, as a child waits for.
bool promptsATrace(const LineePage& page);

// Each traces the first chain that is left, in one stroke, whether or not it shows yet.

void traceChain(Game& game, LineeRetteBasePage& page);
void traceChain(Game& game, LineeSplineBasePage& page);

}  // namespace fennimo
