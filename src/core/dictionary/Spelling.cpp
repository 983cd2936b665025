/*
 * Works directly on UTF-8 bytes. An initial is cut off by its lead byte, refused if it has no
 * plain letter, and otherwise looked up in a table of accents. The case functions shift bytes in
 * place, so a text keeps its length.
 */
#include "core/dictionary/Spelling.h"

#include <bit>

namespace fennimo {
namespace {

// 32, which also separates the second bytes of "À" (C3 80) and "à" (C3 A0).
constexpr int kCaseOffset = 'a' - 'A';

/// The first character; nothing of a text in which any character starts with an impossible byte.
std::string_view firstCharacter(std::string_view text) {
  std::string_view first;
  for (std::size_t at = 0; at < text.size();) {
    // The leading one bits tell a character's size: none means one byte, two to four mean that
    // many. "è" starts with C3, binary 11000011, so it takes two.
    const int leadingOnes = std::countl_one(static_cast<unsigned char>(text[at]));
    if (leadingOnes == 1 || leadingOnes > 4) return {};
    const std::size_t bytes = leadingOnes == 0 ? 1 : leadingOnes;
    if (at == 0) first = text.substr(0, bytes);
    at += bytes;
  }
  return first;
}

/// Whether `character` is one of `characters`, which all take two bytes.
bool isAmong(std::string_view character, std::string_view characters) {
  // The size check keeps out the empty text, which `find` would report in any list; an empty word
  // thus gets an empty initial rather than none.
  return character.size() == 2 && characters.find(character) != std::string_view::npos;
}

bool checkInitial(std::string_view initial) { return !isAmong(initial, "ÆÇÐ×ØŒÞßæç÷øþ"); }

std::string_view removeAccented(std::string_view initial) {
  static constexpr std::pair<std::string_view, std::string_view> kPlainLetters[] = {
      {"ÀÁÂÃÄÅ", "A"}, {"ÈÉÊË", "E"}, {"ÌÍÎÏ", "I"}, {"Ñ", "N"}, {"ÒÓÔÕÖð", "O"}, {"ÙÚÛÜ", "U"}, {"Ý", "Y"},
      {"àáâãäå", "a"}, {"èéêë", "e"}, {"ìíîï", "i"}, {"ñ", "n"}, {"òóôõö", "o"},  {"ùúûü", "u"}, {"ýÿ", "y"}};
  for (const auto& [accented, plain] : kPlainLetters) {
    if (isAmong(initial, accented)) return plain;
  }
  return initial;
}

std::string shifted(std::string text, char first, char last, int offset) {
  for (char& c : text) {
    if (c >= first && c <= last) c += offset;
  }
  return text;
}

}  // namespace

std::optional<std::string> initialOf(std::string_view word) {
  const std::string_view initial = firstCharacter(word);
  if (!checkInitial(initial)) return {};
  return std::string(removeAccented(initial));
}

std::string asciiUpper(std::string text) { return shifted(std::move(text), 'a', 'z', -kCaseOffset); }

std::string asciiLower(std::string text) { return shifted(std::move(text), 'A', 'Z', kCaseOffset); }

std::string inCapitals(std::string word) {
  for (std::size_t i = 1; i < word.size(); ++i) {
    // "è" is C3 A8 and becomes C3 88, "È". The range stops before "ÿ" (C3 BF), whose capital lies
    // outside this block.
    if (word[i - 1] == '\xC3' && word[i] >= '\xA0' && word[i] <= '\xBE') word[i] -= kCaseOffset;
  }
  return shifted(std::move(word), '`', '~', -kCaseOffset);
}

}  // namespace fennimo
