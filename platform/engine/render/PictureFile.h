#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

namespace engine {

/// A PNG or JPEG that has been checked and measured, but not decoded.
struct PictureFile {
  std::string name;
  std::string bytes;
  Size size;  ///< In pixels.

  /// A missing or damaged file is reported and gives none.
  static std::optional<PictureFile> load(const std::string& name);
  /// None when `bytes` are cut off, fail a checksum, or declare more pixels than any sane picture has.
  static std::optional<Size> measure(std::string_view bytes);
};

}  // namespace engine
