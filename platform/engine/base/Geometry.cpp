/*
 * Normalizes vectors, and finds bounds and inverses of affine maps.
 */
#include "engine/base/Geometry.h"

#include <cmath>
#include <glm/common.hpp>

namespace engine {

Vec2 normalized(Vec2 v) {
  const float size = length(v);
  return size > 0 ? v / size : v;
}

Rect Affine::bounds(const Rect& rect) const {
  const Vec2 across = xAxis * rect.size.width;
  const Vec2 up = yAxis * rect.size.height;
  // An axis that points left or down moves the corner: an `across` of (-10, 0) shifts it 10 left,
  // while the extent stays 10.
  const Vec2 corner = *this * rect.origin + glm::min(across, 0.f) + glm::min(up, 0.f);
  const Vec2 extent = glm::abs(across) + glm::abs(up);
  return {corner, {extent.x, extent.y}};
}

std::optional<Affine> Affine::inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  // Also rejects subnormal, infinite and NaN determinants.
  if (!std::isnormal(determinant)) return std::nullopt;
  Affine result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
  // `result.origin` is still zero here, so the product applies only the inverted axes.
  result.origin = -(result * origin);
  return result;
}

}  // namespace engine
