#pragma once

#include "core/AssociationObject.h"
#include "core/Layout.h"

/// For pages that put a round's nodes on the background themselves and clear them away at its end.
namespace fennimo {

/// Clears a finished round off the stage: each of `nodes` shrinks to a tenth with an elastic pull in 1 s and
/// leaves its parent. The list is emptied at once, ready for the next round's nodes.
void shrinkAway(Nodes& nodes);

/// Puts each of `objects` half the background's height below it, on `background` and in `stepNodes`, and
/// brings it up to its final position in 1 s, easing out: the n-th from 1 sets off after `seconds` + n / 10.
void raiseFromBelow(Node& background, const AssociationObjects& objects, Nodes& stepNodes, float seconds);

}  // namespace fennimo
