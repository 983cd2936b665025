/*
 * Chooses a font file and a vertical offset by the interface's language before the underlying
 * label is built. The four languages of isOriental, and fonts that fail to load, get the system's
 * font with no offset. Changes of case follow the same language test.
 */
#include "PLOVA/controls/PLOVA_LabelTTF.h"

#include "PLOVA/host/Localization.h"

namespace fennimo {

// Matches whole codes only: "zh" counts, "zh-Hans" does not.
bool PLOVA_LabelTTF::isOriental(std::string_view language) {
  return language == "zh" || language == "ru" || language == "ko" || language == "ja";
}

const char* PLOVA_LabelTTF::customFont(const _csFont& font) {
  return isOriental(currentLanguage()) ? font.specialFile : font.file;
}

float PLOVA_LabelTTF::customVOffset(const _csFont& font) {
  return isOriental(currentLanguage()) ? font.specialVOffset : font.vOffset;
}

// Delegates so that the face is chosen once and gives both the file for the base class and the
// offset.
PLOVA_LabelTTF::PLOVA_LabelTTF(std::string text, const _csFont& font, float size, bool shadow,
                               Size dimensions, HAlign horizontal, VAlign vertical)
    : PLOVA_LabelTTF(std::move(text), faceFor(font, size), size) {
  setAlignment(horizontal, vertical);
  setDimensions(dimensions);
  if (shadow) showShadow();
}

// The fraction becomes pixels here: -0.1 at size 120 gives -12.
PLOVA_LabelTTF::PLOVA_LabelTTF(std::string text, const Face& face, float size)
    : Label(std::move(text), face.file, size), vOffset_(face.vOffset * size) {}

PLOVA_LabelTTF::Face PLOVA_LabelTTF::faceFor(const _csFont& font, float size) {
  // An empty label is created just to learn whether the font loads; the language test comes first
  // and spares that trial.
  if (isOriental(currentLanguage()) || !create<Label>("", customFont(font), size)) return {kSystemFont};
  return {customFont(font), customVOffset(font)};
}

void PLOVA_LabelTTF::showShadow() { enableShadow({0, 0, 0, 100}, {-2, -2}); }

void PLOVA_LabelTTF::toUpper() { shiftLetters('a', 'A'); }

void PLOVA_LabelTTF::toLower() { shiftLetters('A', 'a'); }

void PLOVA_LabelTTF::shiftLetters(char first, char toFirst) {
  if (isOriental(currentLanguage())) return;
  std::string text = getString();
  for (char& byte : text) {
    // Bytes of multi-byte UTF-8 characters lie outside both ranges, so accented letters stay whole
    // and unchanged.
    if (byte >= first && byte < first + 26) byte = static_cast<char>(byte - first + toFirst);
  }
  setString(std::move(text));
}

}  // namespace fennimo
