/*
 * Runs a spin, a jump and a shrink on the item at once; the change of depth hangs on the end of
 * the shrink.
 */
#include "pages/common/Toss.h"

namespace fennimo {

void tossInto(Node& item, Vec2 position, float height, ActionPtr inside, int insideZ) {
  // Two turns of 0.25 s fill the 0.5 s jump.
  item.runAction(repeat(rotateBy(0.25f, 360), 2));
  item.runAction(jumpTo(0.5f, position, height, 1));
  item.runAction(sequence(scaleTo(0.35f, 0.5f),
                          callWithNode([insideZ](Node& node) { node.setLocalZOrder(insideZ); }),
                          std::move(inside)));
}

}  // namespace fennimo
