#pragma once

#include <fmt/core.h>

#include "engine/actions/Actions.h"
#include "engine/base/Callback.h"
#include "engine/scene/Node.h"

/// The game speaks the engine's vocabulary without a prefix.
namespace fennimo {
using namespace engine;
}  // namespace fennimo
