#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <optional>

namespace engine {

/// A point or a step, in pixels, with y up.
using Vec2 = glm::vec2;
using glm::distance;
using glm::length;

/// `v` at length 1; the zero vector stays zero.
Vec2 normalized(Vec2 v);

constexpr float toRadians(float degrees) { return degrees * 0.017453292519943295f; }
constexpr float toDegrees(float radians) { return radians * 57.29577951308232f; }

struct Size {
  float width = 0;
  float height = 0;

  /// The point at fractions `x` of the width and `y` of the height.
  Vec2 at(float x, float y) const { return {width * x, height * y}; }
  Vec2 at(Vec2 fraction) const { return at(fraction.x, fraction.y); }
  Vec2 middle() const { return at(0.5f, 0.5f); }
  /// Whether it covers nothing, as a missing or unusable picture does.
  bool isEmpty() const { return width <= 0 || height <= 0; }

  Size operator*(float factor) const { return {width * factor, height * factor}; }
  bool operator==(const Size&) const = default;
};

/// An upright rectangle, given by its bottom-left corner. It contains its edges.
struct Rect {
  Vec2 origin;
  Size size;

  static Rect around(Vec2 middle, Size size) { return {middle - size.middle(), size}; }

  float minX() const { return origin.x; }
  float maxX() const { return origin.x + size.width; }
  float minY() const { return origin.y; }
  float maxY() const { return origin.y + size.height; }
  Vec2 middle() const { return origin + size.middle(); }

  bool contains(Vec2 p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
  bool intersects(const Rect& other) const {
    return maxX() >= other.minX() && other.maxX() >= minX() && maxY() >= other.minY() &&
           other.maxY() >= minY();
  }
  bool operator==(const Rect&) const = default;
};

/// A map of the plane: p becomes `xAxis * p.x + yAxis * p.y + origin`.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  Vec2 operator*(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
  /// The map that applies `inner` first.
  Affine operator*(const Affine& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            *this * inner.origin};
  }
  /// The upright rectangle around the image of `rect`.
  Rect bounds(const Rect& rect) const;
  /// None when the map flattens the plane.
  std::optional<Affine> inverse() const;
};

}  // namespace engine
