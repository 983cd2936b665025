#include "skeleton/Rig.h"

#include <cmath>

namespace skeleton {
namespace {

engine::Vec2 direction(float degrees) {
  if (degrees == 0) return {1, 0};  // As most bones are, most of the time.
  const float radians = engine::toRadians(degrees);
  return {std::cos(radians), std::sin(radians)};
}

}  // namespace

engine::Affine Placement::toParent() const {
  const engine::Vec2 x = direction(rotation + shear.x);
  const engine::Vec2 y = shear.x == shear.y ? x : direction(rotation + shear.y);
  return {x * scale.x, engine::Vec2(-y.y, y.x) * scale.y, position};
}

}  // namespace skeleton
