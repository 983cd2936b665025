#pragma once

#include <functional>

#include "skeleton/AnimationNode.h"

namespace fennimo {

/// The mascot's happy reaction to a find: one of "happy_1", "happy_2", "happy_3" and "wink" at random, once
/// on the body track, with one of its voices. When it has ended the mascot breathes again, and then `then`
/// runs.
void playHappyReaction(skeleton::AnimationNode& skeleton, std::function<void()> then = {});

}  // namespace fennimo
