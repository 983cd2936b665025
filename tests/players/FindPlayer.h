#pragma once

#include "support/Game.h"
#include "templates/TrovaBasePage.h"

namespace fennimo {

/// Taps a right or a wrong picture of a find page, if the page takes taps and one is within reach.
bool tapAnswer(Game& game, const TrovaBasePage& page, bool right);

/// Whether a tap at `point` reaches `page`: on screen, and off every bubble, which would take it.
bool reachesPage(const PLOVA_Layer& page, Vec2 point);

}  // namespace fennimo
