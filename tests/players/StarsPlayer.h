#pragma once

#include "pages/abc/Iniziale3Page.h"
#include "support/Game.h"

namespace fennimo {

/// The middle of a star with the letter that a tap would find now: on screen, clear of the aeroplane, and the
/// first under the finger. None while the page takes no taps or no such star is in view.
std::optional<Vec2> findableStarPoint(const Iniziale3Page& page);

/// The middle of a star without the letter, on screen and clear of the aeroplane, that a tap would reach.
std::optional<Vec2> otherStarPoint(const Iniziale3Page& page);

}  // namespace fennimo
