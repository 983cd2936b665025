/*
 * Converts and checks text with utfcpp. Invalid bytes are replaced before decoding because
 * `utf8to32` throws on them.
 */
#include "engine/base/Utf8.h"

#include <utf8cpp/utf8.h>

namespace engine {

std::u32string decodeUtf8(std::string_view text) { return utf8::utf8to32(utf8::replace_invalid(text)); }

std::string encodeUtf8(std::u32string_view characters) { return utf8::utf32to8(characters); }

bool isValidUtf8(std::string_view text) { return utf8::is_valid(text.begin(), text.end()); }

}  // namespace engine
