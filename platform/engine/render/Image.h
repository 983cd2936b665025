#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

/// A picture in memory: RGBA8, not premultiplied, top row first. A plain value, usable on any thread.
class Image {
 public:
  Image() = default;
  Image(int width, int height, Color fill = kTransparent);

  /// Decodes a PNG or JPEG; every transparent pixel becomes `kTransparent`. None when it is damaged.
  static std::optional<Image> decode(std::string_view bytes);
  /// Decodes the file of that name. A missing or damaged one is reported and gives none.
  static std::optional<Image> load(const std::string& file);
  /// Writes a JPEG when `path` ends in ".jpg" or ".jpeg", else a PNG.
  bool save(const std::string& path) const;
  /// The bytes that `save` would write to `path`; none when it cannot encode.
  std::optional<std::string> encode(std::string_view path) const;

  int width() const { return width_; }
  int height() const { return height_; }
  Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  /// The pixel in column `x` of row `y`, counted from the top.
  Color& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  Color at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  std::span<Color> pixels() { return pixels_; }
  std::span<const Color> pixels() const { return pixels_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Color> pixels_;
};

}  // namespace engine
