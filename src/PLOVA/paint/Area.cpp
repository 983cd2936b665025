/*
 * Widens a rectangle that starts as the area's first pixel until it holds each run.
 */
#include "PLOVA/paint/Area.h"

namespace fennimo {

Bounds boundsOf(const Area& area) {
  const Pixel start{area.front().left, area.front().y};
  Bounds bounds{start, start};
  for (const Run& run : area) {
    bounds.first = {std::min(bounds.first.x, run.left), std::min(bounds.first.y, run.y)};
    // `right` is exclusive: a run from 3 to 7 ends in column 6.
    bounds.last = {std::max(bounds.last.x, run.right - 1), std::max(bounds.last.y, run.y)};
  }
  return bounds;
}

}  // namespace fennimo
