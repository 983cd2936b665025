#include "skeleton/Animation.h"

namespace skeleton {
namespace {

/// One coordinate of the curve from 0 to 1 with inner control values `a` and `b`.
float bezier(float a, float b, float t) { return 3 * (1 - t) * t * ((1 - t) * a + t * b) + t * t * t; }

}  // namespace

float Curve::progressAt(float time) const {
  if (kind == Kind::Linear) return time;
  if (kind == Kind::Stepped) return 0;

  // Halving finds the parameter on any curve, also on the flat stretches where Newton's method runs away.
  constexpr int kHalvings = 14;
  float t = 0;
  float step = 0.5f;
  for (int i = 0; i < kHalvings; ++i, step /= 2) {
    if (bezier(first.x, second.x, t + step) <= time) t += step;
  }
  return bezier(first.y, second.y, t);
}

}  // namespace skeleton
