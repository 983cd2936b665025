#pragma once

#include <vector>

namespace fennimo {

/// The lanes on which things cross a page, shared out so that two of them take the same lane only once all
/// lanes have been taken.
class LanePool {
 public:
  /// A free lane, chosen at random and taken. When none is free, the lanes are first laid out anew: `first`,
  /// then every `spacing` while below `end`. A span with no room, or no spacing, has the one lane `first`.
  float take(float first, float end, float spacing);

  /// The lanes not taken since they were last laid out.
  const std::vector<float>& getFree() const { return free_; }

 private:
  std::vector<float> free_;
};

}  // namespace fennimo
