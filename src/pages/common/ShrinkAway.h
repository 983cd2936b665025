#pragma once

#include "core/Layout.h"

namespace fennimo {

/// Clears a finished round off the stage: each of `nodes` shrinks to a tenth with an elastic pull in 1 s and
/// leaves its parent. The list is emptied at once, ready for the next round's nodes.
void shrinkAway(Nodes& nodes);

}  // namespace fennimo
