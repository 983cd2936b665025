/*
 * Builds a list of the system's sans-serif faces that suit the device's language, and answers a
 * lookup with the first face in it whose character set holds the character. The pointer handed
 * back leads into that list, so the list must not grow or go away while callers hold one.
 */
#include "engine/sdl/SystemFonts.h"

#include <fontconfig/fontconfig.h>

#include <vector>

#include "engine/base/Immortal.h"
#include "engine/io/Device.h"

namespace engine {
namespace {

const FcChar8* fcText(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

/// The system's faces, best first, less those that add no character to the ones before.
struct Catalogue {
  struct Entry {
    FontFace face;
    FcCharSet* characters;
  };

  Catalogue() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    // Without a configuration the list stays empty, and lookups give null.
    if (!config) return;
    FcPattern* wanted = FcNameParse(fcText("sans-serif"));
    // Chinese, Japanese and Korean write some of the same characters differently.
    FcPatternAddString(wanted, FC_LANG, fcText(deviceLanguage().c_str()));
    // Sorting needs the pattern filled in by both substitutions first; without them its results
    // are not reliable.
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result;
    if (FcFontSet* fonts = FcFontSort(config, wanted, FcTrue, nullptr, &result)) {
      for (int i = 0; i < fonts->nfont; ++i) add(fonts->fonts[i]);
      FcFontSetDestroy(fonts);
    }
    FcPatternDestroy(wanted);
    FcConfigDestroy(config);
  }

  void add(const FcPattern* font) {
    FcChar8* path = nullptr;
    FcCharSet* characters = nullptr;
    FcBool outline = FcFalse;
    int index = 0;
    FcPatternGetString(font, FC_FILE, 0, &path);
    FcPatternGetCharSet(font, FC_CHARSET, 0, &characters);
    FcPatternGetBool(font, FC_OUTLINE, 0, &outline);
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    // The path and the character set belong to the pattern, which goes when the font set is
    // destroyed, so the entry copies the one and takes its own reference to the other.
    if (path && characters && outline)
      entries.push_back({{reinterpret_cast<const char*>(path), index}, FcCharSetCopy(characters)});
  }

  std::vector<Entry> entries;
};

}  // namespace

const FontFace* findSystemFont(char32_t character) {
  for (const auto& entry : immortal<Catalogue>().entries) {
    if (FcCharSetHasChar(entry.characters, character)) return &entry.face;
  }
  return nullptr;
}

}  // namespace engine
