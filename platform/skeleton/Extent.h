#pragma once

#include <algorithm>

#include "engine/base/Geometry.h"

namespace skeleton {

/// The upright box around the points that it has been shown; all zero before the first.
class Extent {
 public:
  void include(engine::Vec2 point) {
    min_ = isEmpty_ ? point : engine::Vec2(std::min(min_.x, point.x), std::min(min_.y, point.y));
    max_ = isEmpty_ ? point : engine::Vec2(std::max(max_.x, point.x), std::max(max_.y, point.y));
    isEmpty_ = false;
  }

  engine::Rect rect() const { return {min_, {max_.x - min_.x, max_.y - min_.y}}; }

 private:
  engine::Vec2 min_{0, 0};
  engine::Vec2 max_{0, 0};
  bool isEmpty_ = true;
};

}  // namespace skeleton
