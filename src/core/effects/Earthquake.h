#pragma once

#include "PLOVA/Prelude.h"

namespace fennimo {

/// For a page: rattles it from side to side for a second and leaves it at the origin.
ActionPtr screenShake();
/// For a page: swells it by 8 % for about a second, which hides its edges while it shakes.
ActionPtr screenSwell();

/// Rumbles after `seconds`; a fifth of a second later `page` swells and shakes.
void runEarthquake(Node& page, float seconds = 0);

}  // namespace fennimo
