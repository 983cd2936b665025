#pragma once

#include "skeleton/AnimationNode.h"

/// The faces that a mascot pulls now and then while it waits.
namespace fennimo {

/// How many expressions there are: "smile_1", "wink", "bye", "happy_2", "raspberry", "doubtful" and
/// "doubtful_2", in that order.
inline constexpr int kIdleExpressions = 7;

/// Plays one of the first `choices` expressions, picked at random, once on the body track with one of its
/// voices; then the skeleton breathes again ("idle_breath", looped).
void playIdleExpression(skeleton::AnimationNode& skeleton, int choices = kIdleExpressions);

}  // namespace fennimo
