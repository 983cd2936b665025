#pragma once

#include <algorithm>

#include "PLOVA/Prelude.h"

namespace fennimo {

/// `length` as a share of a picture's `pictureLength`, to scale the picture by. A missing picture has no
/// size, and is left at 1 rather than divided by.
inline float shareOf(float length, float pictureLength) {
  return pictureLength > 0 ? length / pictureLength : 1;
}

/// The scale at which a picture of `picture` just fits inside `box`; 1 for a missing picture.
inline float scaleToFit(Size picture, Size box) {
  if (picture.isEmpty()) return 1;
  return std::min(shareOf(box.width, picture.width), shareOf(box.height, picture.height));
}

}  // namespace fennimo
