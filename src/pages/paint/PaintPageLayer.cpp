#include "pages/paint/PaintPageLayer.h"

namespace fennimo {

BrushPage::Files PaintPageLayer::filesOf(int key) const {
  // "Ghiacci" are ice floes, and a "baita" is a mountain hut.
  constexpr const char* kPlaces[] = {"ghiacci", "baita", "igloo", "mountain"};
  const int index = key - 25;
  const bool known = index >= 0 && index < 3 * std::ssize(kPlaces);
  const char* place = known ? kPlaces[index / 3] : "";
  return {fmt::format("brush_{}_bg.jpg", place),
          fmt::format("brush_{}_{}.png", place, known ? index % 3 + 1 : 0), "imageData_PuzzleColors.xml"};
}

}  // namespace fennimo
