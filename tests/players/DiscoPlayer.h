#pragma once

#include "pages/numbers/GamesLucertolaPage.h"
#include "support/Game.h"

namespace fennimo {

/// Slides one finger across the bars from the `first` to the `last`, one bar at a time.
void slideAcrossBars(Game& game, const GamesLucertolaPage& page, int first, int last);

}  // namespace fennimo
