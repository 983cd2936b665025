#pragma once

#include "support/Game.h"
#include "templates/TrovaBasePage.h"

namespace fennimo {

/// Taps a right or a wrong picture of a find page, if the page takes taps and one is within reach.
bool tapAnswer(Game& game, const TrovaBasePage& page, bool right);

}  // namespace fennimo
