#pragma once

#include "engine/base/Color.h"

namespace engine {

/// The colour with its channels multiplied by its alpha, as the graphics context keeps pixels.
constexpr Color premultiplied(Color c) {
  return {(c.r * c.a + 127) / 255, (c.g * c.a + 127) / 255, (c.b * c.a + 127) / 255, c.a};
}

constexpr Color unpremultiplied(Color c) {
  if (c.a == 0) return kTransparent;
  return {(c.r * 255 + c.a / 2) / c.a, (c.g * 255 + c.a / 2) / c.a, (c.b * 255 + c.a / 2) / c.a, c.a};
}

}  // namespace engine
