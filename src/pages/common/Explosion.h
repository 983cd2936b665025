#pragma once

#include "PLOVA/controls/PLOVA_SkeletonNode.h"

namespace fennimo {

/// Bursts into hearts at `position` of `parent`, as the celebration's balloons do, with one of the four
/// fireworks. The spent burst stays where it is; it never takes a touch. Null when its files cannot be used,
/// but the bang is heard.
PLOVA_SkeletonNode* explodeAt(Node& parent, Vec2 position, int z = 0);

}  // namespace fennimo
