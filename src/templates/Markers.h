#pragma once

#include <vector>

#include "PLOVA/Prelude.h"

namespace engine {
class Image;
}

namespace fennimo {

/// A dot of a marker picture, a picture that hides the points of a path in its opaque pixels.
struct Marker {
  Vec2 point;
  Color color;
};

/// The pixels of `markers` whose alpha is at least `leastAlpha`, of its even rows of its even columns, column
/// by column from the left and each from the top. `picture` shows a picture of the markers' size about its
/// position; the points are upright in the space of its parent.
std::vector<Marker> readMarkers(const Image& markers, const Node& picture, int leastAlpha);

}  // namespace fennimo
