#pragma once

#include "PLOVA/controls/PLOVA_SwipeScroll.h"

namespace fennimo {

/// Adds to `menu` an endless carousel of `slots` that fills the screen, with slot `current` in the middle.
PLOVA_SwipeScroll* addCarousel(Node& menu, PLOVA_SwipeScroll::Slots slots, int current);

}  // namespace fennimo
