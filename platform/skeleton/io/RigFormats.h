#pragma once

#include <string_view>

#include "skeleton/Rig.h"
#include "skeleton/io/Atlas.h"
#include "skeleton/io/Parsed.h"

/// The two forms of a skeleton file, both in the layout of version 3.8. Either may be fed any bytes.
namespace skeleton {

Parsed<Rig> parseBinaryRig(std::string_view bytes, const Atlas& atlas);
Parsed<Rig> parseJsonRig(std::string_view text, const Atlas& atlas);

}  // namespace skeleton
