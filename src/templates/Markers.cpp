#include "templates/Markers.h"

#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace fennimo {

std::vector<Marker> readMarkers(const Image& markers, const Node& picture, int leastAlpha) {
  const Affine toParent = picture.nodeToParent();
  std::vector<Marker> found;
  for (int x = 0; x < markers.width(); x += 2) {
    for (int y = 0; y < markers.height(); y += 2) {
      if (markers.at(x, y).a < leastAlpha) continue;
      // Rows count from the top, so the point comes out upside down.
      const Vec2 point = toParent * Vec2(x, y);
      found.push_back({{point.x, 2 * picture.getPositionY() - point.y}, markers.at(x, y)});
    }
  }
  return found;
}

}  // namespace fennimo
