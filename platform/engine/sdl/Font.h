#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/SystemFonts.h"

struct _TTF_Font;

namespace engine {

class Image;

/// A typeface at one size, helped out by the system's fonts. Texts are single lines of valid UTF-8, and
/// lengths are pixels.
class Font {
 public:
  /// `size` is the em. An empty `file` is the system's font. A missing or damaged one is reported and gives
  /// null.
  static std::shared_ptr<Font> open(const std::string& file, float size);

  int size() const { return size_; }
  int lineHeight() const;
  int widthOf(const std::string& text);
  /// Draws `text` in white, with the top-left corner of its line at column `x` of row `y`.
  void draw(const std::string& text, Image& image, int x, int y);

 private:
  struct Closer {
    void operator()(_TTF_Font* face) const;
  };
  using Face = std::unique_ptr<_TTF_Font, Closer>;
  /// A stretch of text in one face.
  struct Run {
    _TTF_Font* face;
    std::string text;
    int top;  ///< How far its rendering reaches above the baseline.
  };

  Font(Face face, int size) : face_(std::move(face)), size_(size) {}
  _TTF_Font* faceFor(char32_t character);
  std::vector<Run> runsOf(const std::string& text);

  Face face_;
  int size_;
  std::map<FontFace, Face> fallbacks_;
};

}  // namespace engine
