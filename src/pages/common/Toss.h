#pragma once

#include "PLOVA/Prelude.h"

namespace fennimo {

/// Tosses `item` into a container at `position`: it jumps `height` high for half a second, spinning and
/// shrinking to half size. After 0.35 s it drops to `insideZ`, behind the container's front, and runs
/// `inside`.
void tossInto(Node& item, Vec2 position, float height, ActionPtr inside, int insideZ = 0);

}  // namespace fennimo
