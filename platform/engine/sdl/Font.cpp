/*
 * Opens typefaces through SDL_ttf, shares them by file and size, and measures and draws text with
 * them. Both `widthOf` and `draw` split the text with `runsOf`, which asks `faceFor` for the face
 * of each character, so measuring and drawing use the same faces. Fallback faces belong to the
 * font that opened them.
 */
#include "engine/sdl/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/sdl/Surface.h"

namespace engine {
namespace {

constexpr float kLargestSize = 1000;

TTF_Font* openFace(const FontFace& face, int size) {
  if (!TTF_WasInit()) TTF_Init();
  TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), size, face.index);
  // Labels are scaled and turned, so outlines bent to the pixel grid would only look bent.
  if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
  return font;
}

std::optional<FontFace> locate(const std::string& file) {
  if (file.empty()) {
    if (const FontFace* face = findSystemFont('a')) return *face;
  } else if (const auto path = Files::find(file)) {
    return FontFace{*path};
  }
  return {};
}

int widthIn(TTF_Font* face, const std::string& text) {
  int width = 0;
  TTF_SizeUTF8(face, text.c_str(), &width, nullptr);
  return width;
}

}  // namespace

void Font::Closer::operator()(TTF_Font* face) const { TTF_CloseFont(face); }

std::shared_ptr<Font> Font::open(const std::string& file, float size) {
  // Rounded before the lookup, so 12.6 and 13.2 share one font; `fmax` also turns a NaN into 1.
  const int em = static_cast<int>(std::round(std::fmin(std::fmax(size, 1.f), kLargestSize)));
  // Weak pointers let a font close with its last user. After a failure the entry stays empty and
  // the next call tries again.
  auto& shared = immortal<std::map<std::pair<std::string, int>, std::weak_ptr<Font>>>()[{file, em}];
  if (auto font = shared.lock()) return font;

  const auto place = locate(file);
  Face face(place ? openFace(*place, em) : nullptr);
  if (!face) {
    reportBadAsset(file.empty() ? "the system font" : file, place ? "is not a font" : "is missing");
    return nullptr;
  }
  std::shared_ptr<Font> font(new Font(std::move(face), em));
  shared = font;
  return font;
}

int Font::lineHeight() const { return TTF_FontHeight(face_.get()); }

int Font::widthOf(const std::string& text) {
  int width = 0;
  for (const Run& run : runsOf(text)) width += widthIn(run.face, run.text);
  return width;
}

void Font::draw(const std::string& text, Image& image, int x, int y) {
  const int baseline = y + TTF_FontAscent(face_.get());
  for (const Run& run : runsOf(text)) {
    // A shaded rendering is one byte of coverage a pixel.
    const Surface coverage(
        TTF_RenderUTF8_Shaded(run.face, run.text.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!coverage) continue;
    // Row 0 of the rendering lies `run.top` above the baseline: with y = 10, an ascent of 20 and a
    // top of 24, it starts at row 6.
    for (int row = 0, top = baseline - run.top; row < coverage->h; ++row) {
      for (int column = 0; column < coverage->w; ++column) {
        const Uint8 alpha = rowOf(*coverage, row)[column];
        if (alpha == 0 || !image.contains(x + column, top + row)) continue;
        Color& pixel = image.at(x + column, top + row);
        // The greater coverage wins, so a rendering that overlaps an earlier one does not erase
        // its edge.
        pixel = {255, 255, 255, std::max(pixel.a, alpha)};
      }
    }
    x += coverage->w;
  }
}

TTF_Font* Font::faceFor(char32_t character) {
  if (TTF_GlyphIsProvided32(face_.get(), character)) return face_.get();
  const FontFace* place = findSystemFont(character);
  if (!place) return face_.get();
  // A face that fails to open stays in the map as null, so it is not tried again for every further
  // character.
  const auto [entry, isNew] = fallbacks_.try_emplace(*place);
  if (isNew) entry->second.reset(openFace(*place, size_));
  return entry->second ? entry->second.get() : face_.get();
}

std::vector<Font::Run> Font::runsOf(const std::string& text) {
  std::vector<Run> runs;
  for (const char32_t character : decodeUtf8(text)) {
    TTF_Font* face = faceFor(character);
    // A new run starts where the face changes; its top begins at the ascent and can only grow.
    if (runs.empty() || runs.back().face != face) runs.push_back({face, "", TTF_FontAscent(face)});
    runs.back().text += encodeUtf8({&character, 1});
    // An accent on a capital may rise above the line.
    int top = 0;
    TTF_GlyphMetrics32(face, character, nullptr, nullptr, nullptr, &top, nullptr);
    runs.back().top = std::max(runs.back().top, top);
  }
  return runs;
}

}  // namespace engine
