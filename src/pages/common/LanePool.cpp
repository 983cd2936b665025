/*
 * Hands out lanes by removing them from a list that is refilled when empty.
 */
#include "pages/common/LanePool.h"

#include "engine/base/Random.h"

namespace fennimo {

float LanePool::take(float first, float end, float spacing) {
  if (free_.empty()) {
    // From 10 to 90 by 30 gives 10, 40 and 70.
    for (float lane = first; lane < end && spacing > 0; lane += spacing) free_.push_back(lane);
    if (free_.empty()) return first;
  }
  const int index = engine::randomBelow(static_cast<int>(free_.size()));
  const float lane = free_[index];
  free_.erase(free_.begin() + index);
  return lane;
}

}  // namespace fennimo
