#pragma once

#include <optional>

#include "pages/numbers/GamesCivettaPage.h"
#include "support/Game.h"

namespace fennimo {

/// A point of the window at which a tap shoots an object of the round; nothing while none can be shot.
std::optional<Vec2> shootablePoint(const GamesCivettaPage& page);

}  // namespace fennimo
