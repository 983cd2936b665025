#pragma once

#include "pages/numbers/ScriviCoccoPage.h"
#include "support/Game.h"

namespace fennimo {

/// Taps the first leak that squirts; false if none does.
bool plugALeak(Game& game, const ScriviCoccoPage& page);

}  // namespace fennimo
