#pragma once

#include <string>

#include "skeleton/Rig.h"

namespace skeleton {

/// Reads a skeleton and its atlas the first time they are asked for, and keeps them for good: a rig is small,
/// and holds no textures. A file that cannot be used is reported and gives null.
const Rig* loadRig(const std::string& skeletonFile, const std::string& atlasFile);

}  // namespace skeleton
