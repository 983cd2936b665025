#pragma once

#include "PLOVA/Prelude.h"

namespace fennimo {

/// Whether a hint wiggle rings at the end of each swing.
enum class WiggleBells { Ring, Silent };

/// Twice: a swing of 0.15 s to 10 degrees left of `degrees` and back, then one to 10 degrees right and back.
/// Rung, "ding.mp3" sounds at the left end and "ding2.mp3" at the right.
ActionPtr hintWiggle(float degrees, WiggleBells bells = WiggleBells::Ring);

/// Wiggles `node` about its rotation, rung, under the hint tag, so that the template's `stopHint` with the
/// node ends it and sets it upright.
void wiggleForHint(Node& node);

}  // namespace fennimo
