#pragma once

#include "pages/abc/Iniziale2Page.h"
#include "support/Game.h"

namespace fennimo {

/// The middle of a fish that the page would let one catch, on screen and clear of the bubbles, which would
/// take the tap; none if there is no such fish now.
std::optional<Vec2> catchablePoint(const Iniziale2Page& page);

/// The middle of a fish without the letter, on screen and clear of the bubbles and of the fish with it.
std::optional<Vec2> wrongFishPoint(const Iniziale2Page& page);

}  // namespace fennimo
