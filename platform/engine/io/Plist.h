#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A value of an XML property list. What is absent reads as empty, 0 or false.
struct Plist {
  std::string key;           ///< Its name in the dictionary that holds it.
  std::string text;          ///< Of a string or a number; "1" for true.
  std::vector<Plist> items;  ///< Of an array or a dictionary.

  /// The file's top dictionary. A missing or damaged file is reported and gives none.
  static std::optional<Plist> load(const std::string& file);

  const Plist& operator[](std::string_view name) const;
  /// The number at `index` in the text, which may hold several, as in "{{0,0},{64,32}}".
  float number(int index = 0) const;
};

}  // namespace engine
