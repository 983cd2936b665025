#pragma once

#include "PLOVA/controls/PLOVA_SkeletonNode.h"

namespace fennimo {

/// Bursts the heart explosion ("scoppio") once at `at`, a point of `parent`, at scale 1. It stays there,
/// spent, holding its last pose. Null when its files cannot be used.
PLOVA_SkeletonNode* addExplosion(Node& parent, Vec2 at, int z = 0);

}  // namespace fennimo
