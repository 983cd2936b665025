#pragma once

#include "pages/numbers/ContaOrsoPage.h"
#include "support/Game.h"

namespace fennimo {

/// Whether the bear has stopped and waits for penguins.
bool isBearWaiting(const ContaOrsoPage& page);
/// Draws a line from the penguin of path `index` to the path's end, or as near to it as the window goes.
void leadPenguin(Game& game, const ContaOrsoPage& page, int index);

}  // namespace fennimo
