#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The dictionary's rules for letters. All texts are UTF-8.
namespace fennimo {

/// The letter that `word` is filed under: its first character without the accent, or an empty text when the
/// word is empty or malformed. Nothing for a first character that has no plain letter, such as "Æ".
std::optional<std::string> initialOf(std::string_view word);

/// These two change only the letters of ASCII, as the names of files need.
std::string asciiUpper(std::string text);
std::string asciiLower(std::string text);

/// A word in capitals, "à" to "þ" included.
std::string inCapitals(std::string word);

}  // namespace fennimo
