#pragma once

#include <vector>

#include "PLOVA/paint/Area.h"
#include "engine/scene/Sprite.h"

namespace fennimo {

/// Makes masks of the areas of line art, whose outlines are opaque and near black, or pure red.
class PLOVA_FloodFill {
 public:
  /// Forgets all masks.
  void setup(Image lineArt);

  /// A sprite that covers the area under `point`, both in the picture's space, and whose tag is the area's
  /// number, from 1. An area's first mask is kept, colours and all. Null outside the picture, on an outline
  /// and for an area of one pixel.
  RefPtr<Sprite> startFilling(Vec2 point, Color inside, Color outside);

 private:
  struct Mask {
    RefPtr<Texture> texture;
    Vec2 position;
  };

  Mask transferLookupTable(const Area& area, Color inside, Color outside) const;
  int& areaNumber(int x, int y) { return areaNumbers_[static_cast<std::size_t>(y) * lineArt_.width() + x]; }

  Image lineArt_;
  std::vector<int> areaNumbers_;  ///< For each pixel; 0 until its area has a mask.
  std::vector<Mask> masks_;
};

}  // namespace fennimo
