#pragma once

#include "pages/common/ColouringPicture.h"
#include "pages/common/Palette.h"

namespace fennimo {

/// One game of a world's "bucketData" file.
struct BucketData {
  enum class Modality {
    Fill = 0,   ///< Taps flood areas.
    Pixel = 1,  ///< Rubbing uncovers squares.
  };

  /// The current game's. Without data it has no pictures and no colours.
  static BucketData load();

  Modality modality = Modality::Fill;
  ColouringPicture::Files files;
  float pixelRotation = 0;  ///< Of each square, in degrees.
  Palette palette;
};

}  // namespace fennimo
