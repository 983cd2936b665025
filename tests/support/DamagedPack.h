#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "support/Stage.h"

namespace fennimo {

/// Hides a quarter of each kind of the sample pack's files (pictures, atlases, skeletons, sounds, fonts,
/// property lists, data files...) behind a damaged copy: cut short, with bits flipped, with a stretch zeroed,
/// or wholly replaced by noise, the four in turn. `seed` chooses the files and the damage. Gives the names of
/// the damaged files.
std::set<std::string> damageSamplePack(engine::Stage& stage, std::uint32_t seed);

}  // namespace fennimo
