#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The characters of `text`. Bytes that are not UTF-8 become the replacement character.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);
/// Whether `text` is UTF-8 through and through.
bool isValidUtf8(std::string_view text);

}  // namespace engine
