/*
 * Keeps a round's nodes in a caller's list as they rise onto the background, then sends that same
 * list off the stage when the round is over.
 */
#include "pages/common/StepNodes.h"

namespace fennimo {

void shrinkAway(Nodes& nodes) {
  for (const auto& node : nodes) node->runAction(sequence(elasticIn(scaleTo(1, 0.1f), 1), removeSelf()));
  // Emptying the list takes nothing off the stage: each node stays with its parent until its own
  // `removeSelf`.
  nodes.clear();
}

void raiseFromBelow(Node& background, const AssociationObjects& objects, Nodes& stepNodes, float seconds) {
  const float below = -0.5f * background.getContentSize().height;
  // Counting from 1 holds back even the first object: with `seconds` 5.5 they set off at 5.6, 5.7,
  // 5.8.
  for (int n = 1; const auto& object : objects) {
    object->setPosition({object->getFinalPos().x, below});
    stepNodes.push_back(background.addChild(object));
    object->runAction(
        sequence(delay(seconds + 0.1f * float(n++)), easeOut(moveTo(1, object->getFinalPos()), 2)));
  }
}

}  // namespace fennimo
