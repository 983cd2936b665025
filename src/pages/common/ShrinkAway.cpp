/*
 * Starts each node's farewell, then drops the list's own references.
 */
#include "pages/common/ShrinkAway.h"

namespace fennimo {

void shrinkAway(Nodes& nodes) {
  for (const auto& node : nodes) node->runAction(sequence(elasticIn(scaleTo(1, 0.1f), 1), removeSelf()));
  nodes.clear();
}

}  // namespace fennimo
