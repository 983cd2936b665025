#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Whether `node` and all its ancestors are visible.
inline bool isShown(const Node& node) {
  return node.isVisible() && (!node.getParent() || isShown(*node.getParent()));
}

}  // namespace engine
