#pragma once

#include <string>

namespace engine {

/// A face in a font file.
struct FontFace {
  std::string path;
  int index = 0;

  auto operator<=>(const FontFace&) const = default;
};

/// The system's best sans-serif face that has `character`; null when none has.
const FontFace* findSystemFont(char32_t character);

}  // namespace engine
