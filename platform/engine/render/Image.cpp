/*
 * Allocates pixels and loads pictures from assets.
 */
#include "engine/render/Image.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {

// Negative sides become 0. The pixel count uses the clamped members, which are declared, and so
// initialised, before `pixels_`.
Image::Image(int width, int height, Color fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

std::optional<Image> Image::load(const std::string& file) {
  const auto bytes = Files::readAsset(file);
  if (!bytes) return {};
  auto image = decode(*bytes);
  if (!image) reportBadAsset(file, "is not a picture");
  return image;
}

}  // namespace engine
