#pragma once

#include "pages/numbers/ContaGabbianoPage.h"
#include "support/Game.h"

namespace fennimo {

/// Where the window shows segment `number` (from 1) of the volume bar, high enough to be seen on any screen.
Vec2 segmentPoint(const ContaGabbianoPage& page, int number);
/// Where the window shows the play button.
Vec2 playPoint(const ContaGabbianoPage& page);

}  // namespace fennimo
