#pragma once

#include "engine/render/Image.h"

namespace engine {

/// The next smaller copy in a chain of mipmaps: half as wide and high, but at least one pixel, each pixel
/// the rounded mean of the two by two it covers. Pixels should be premultiplied, so that transparent ones
/// carry no colour into the mean.
Image halved(const Image& image);

}  // namespace engine
