#pragma once

#include "templates/RunnerBasePage.h"

namespace fennimo {

/// The runner has hit an obstacle: the run stops, `mascot` takes fright, the character tips forward and the
/// page jolts. The run goes on by itself after 0.7 s, by when the obstacle must be out of the way.
void stumble(RunnerBasePage& page, BruminoObject& mascot);

}  // namespace fennimo
