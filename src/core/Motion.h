#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace fennimo {

/// Stops what `node` is doing, then runs `action`. Moves add up in this engine, so a move that came on top of
/// another would miss its place: wherever a move must end on its target, start it with this.
inline void runInstead(Node& node, ActionPtr action) {
  node.stopAllActions();
  node.runAction(std::move(action));
}

/// Nothing moves it now: no action runs on it.
inline bool isStill(const Node& node) { return node.getNumberOfRunningActions() == 0; }

}  // namespace fennimo
