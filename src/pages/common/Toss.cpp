#include "pages/common/Toss.h"

namespace fennimo {

void tossInto(Node& item, Vec2 position, float height, ActionPtr inside) {
  item.runAction(repeat(rotateBy(0.25f, 360), 2));
  item.runAction(jumpTo(0.5f, position, height, 1));
  item.runAction(sequence(scaleTo(0.35f, 0.5f), callWithNode([](Node& node) { node.setLocalZOrder(0); }),
                          std::move(inside)));
}

}  // namespace fennimo
