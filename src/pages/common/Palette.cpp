/*
 * Reads colours with their tags from XML elements, and can reduce them to the bare colours in the
 * same order.
 */
#include "pages/common/Palette.h"

#include "core/data/DataFile.h"

namespace fennimo {

Palette readPalette(const DataFile& file, const std::string& path) {
  return file.readAll(path + "/color", [](pugi::xml_node element) {
    // Keeps the low eight bits, so 255 stays 255 but 256 becomes 0.
    const auto channel = [&](const char* name) { return intOf(element, name) & 0xFF; };
    return PaletteColor{
        {channel("r"), channel("g"), channel("b")}, intOf(element, "tag"), textOf(element, "tag")};
  });
}

std::vector<Color> colorsOf(const Palette& palette) {
  std::vector<Color> colors;
  for (const PaletteColor& entry : palette) colors.push_back(entry.color);
  return colors;
}

}  // namespace fennimo
