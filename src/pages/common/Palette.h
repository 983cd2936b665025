#pragma once

#include <string>
#include <vector>

#include "PLOVA/Prelude.h"

namespace fennimo {

class DataFile;

/// A `<color>` of a palette. Some pages take its tag for a number, some for a word.
struct PaletteColor {
  Color color;
  int tag = 0;
  std::string tagText;
};

using Palette = std::vector<PaletteColor>;

/// The colours of the palette elements on an XPath, in document order.
Palette readPalette(const DataFile& file, const std::string& path = "data/palette");

std::vector<Color> colorsOf(const Palette& palette);

}  // namespace fennimo
