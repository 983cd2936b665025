#pragma once

#include "engine/actions/Action.h"
#include "engine/render/AnimationCache.h"

namespace engine {

/// Shows the frames of `animation` once, on a `Sprite`.
ActionPtr animate(Animation animation);

}  // namespace engine
