#pragma once

#include "pages/abc/Special2Page.h"
#include "support/Game.h"

namespace fennimo {

/// Whether every tile is white again and taps are judged: the letters have been shown.
bool isWaitingForTaps(const Special2Page& page);
/// Taps the tile of the letter that comes next, or with `right` false another that is still white. False when
/// the page is not waiting for a tap.
bool tapLetter(Game& game, const Special2Page& page, bool right);

}  // namespace fennimo
