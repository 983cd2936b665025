#pragma once

#include "pages/abc/Iniziale6Page.h"
#include "support/Game.h"

namespace fennimo {

/// A point of a balloon with the letter that a tap would hit now: inside the window and the shooting area.
/// None while the page takes no taps or no such balloon is within reach.
std::optional<Vec2> hittablePoint(const Iniziale6Page& page);

/// A point of a balloon without the letter, in the shooting area, off every balloon with it.
std::optional<Vec2> wrongBalloonPoint(const Iniziale6Page& page);

}  // namespace fennimo
