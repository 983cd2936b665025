#include "engine/scene/Label.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <set>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/Font.h"

namespace engine {
namespace {

/// Chinese and Japanese leave no spaces between words.
bool isUnspaced(char32_t c) { return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF); }

bool canBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U"、。，！？：；）」』ー,.!?";
  if (before == ' ' || after == ' ') return true;
  return (isUnspaced(before) || isUnspaced(after)) && kNeverFirst.find(after) == kNeverFirst.npos;
}

/// Unbroken text is measured a stretch of this many characters at a time, so that a line costs what its own
/// width does and not what the rest of its paragraph does.
constexpr std::size_t kUnbrokenStretch = 16;

/// How many characters of `paragraph` go on its first line. A word longer than the line is cut.
std::size_t firstLineLength(std::u32string_view paragraph, Font& font, float width) {
  if (width <= 0) return paragraph.size();
  const auto fits = [&](std::size_t length) {
    return font.widthOf(encodeUtf8(paragraph.substr(0, length))) <= width;
  };
  // Only what may still fit is measured: the first break or stretch that does not fit ends the search.
  std::size_t length = 0;
  for (std::size_t end = 1; end <= paragraph.size(); ++end) {
    const bool isBreak = end == paragraph.size() || canBreakBetween(paragraph[end - 1], paragraph[end]);
    if (!isBreak && end % kUnbrokenStretch != 0) continue;
    if (!fits(end)) break;
    if (isBreak) length = end;
  }
  if (length > 0) return length;
  for (length = 1; length < paragraph.size() && fits(length + 1);) ++length;
  return std::min(length, paragraph.size());
}

std::vector<std::string> breakIntoLines(std::u32string_view text, Font& font, float width) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    std::u32string_view paragraph = text.substr(0, text.find('\n'));
    text.remove_prefix(paragraph.size());
    if (text.starts_with('\n')) text.remove_prefix(1);
    do {
      std::u32string_view line = paragraph.substr(0, firstLineLength(paragraph, font, width));
      paragraph.remove_prefix(line.size());
      if (!paragraph.empty()) {
        // The spaces at a break belong to neither line.
        while (line.ends_with(' ')) line.remove_suffix(1);
        while (paragraph.starts_with(' ')) paragraph.remove_prefix(1);
      }
      lines.push_back(encodeUtf8(line));
    } while (!paragraph.empty());
  }
  return lines;
}

int widest(const std::vector<std::string>& lines, Font& font) {
  int width = 0;
  for (const auto& line : lines) width = std::max(width, font.widthOf(line));
  return width;
}

/// The part of `spare` room that lies to the left of the text, or above it.
template <class Alignment>
int leadingRoom(float spare, Alignment alignment) {
  return static_cast<int>(spare * static_cast<int>(alignment) / 2);
}

/// Says once for each text that it is shown cut.
void reportCut(const std::string& text, std::size_t characters) {
  if (!immortal<std::set<std::size_t>>().insert(std::hash<std::string>()(text)).second) return;
  const std::string opening = encodeUtf8(decodeUtf8(text).substr(0, 40));
  logLine(fmt::format("a text of {} characters is shown cut to its first {}: \"{}...\"", characters,
                      Label::kMaxCharacters, opening));
}

}  // namespace

Label::Label(std::string text, const std::string& fontFile, float size)
    : text_(std::move(text)), font_(Font::open(fontFile, size)) {
  setAnchorPoint({0.5f, 0.5f});
  layOut();
}

Label::~Label() = default;

void Label::setString(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  layOut();
}

void Label::setDimensions(Size dimensions) {
  dimensions_ = dimensions;
  layOut();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
  horizontal_ = horizontal;
  vertical_ = vertical;
  texture_ = nullptr;
}

void Label::enableShadow(Color color, Vec2 offset) {
  shadowColor_ = color;
  shadowOffset_ = offset;
}

void Label::layOut() {
  if (!font_) return;
  std::u32string characters = decodeUtf8(text_);
  if (characters.size() > kMaxCharacters) {
    reportCut(text_, characters.size());
    characters.resize(kMaxCharacters);
  }
  std::erase(characters, U'\r');
  lines_ = breakIntoLines(characters, *font_, dimensions_.width);
  Size size = dimensions_;
  if (size.width <= 0) size.width = widest(lines_, *font_);
  if (size.height <= 0) size.height = lines_.size() * font_->lineHeight();
  setContentSize(size);
  texture_ = nullptr;
}

void Label::rasterise() {
  const int margin = font_->size() / 2;  // For accents and tails that leave their line.
  const int width = widest(lines_, *font_);
  const int height = static_cast<int>(lines_.size()) * font_->lineHeight();
  // What lies beyond the largest picture is left out, from the right and the bottom.
  Image image(std::min(width + 2 * margin, kMaxSide), std::min(height + 2 * margin, kMaxSide));
  int y = margin;
  for (const auto& line : lines_) {
    if (y >= image.height()) break;
    font_->draw(line, image, margin + leadingRoom(width - font_->widthOf(line), horizontal_), y);
    y += font_->lineHeight();
  }
  const Size box = getContentSize();
  const float top = box.height - leadingRoom(box.height - height, vertical_) + margin;
  textureOrigin_ = {static_cast<float>(leadingRoom(box.width - width, horizontal_) - margin),
                    top - image.height()};
  texture_ = create<Texture>(std::move(image));
}

void Label::draw(Renderer& renderer, const Affine& toWorld) {
  if (!texture_ && !lines_.empty()) rasterise();
  if (!texture_) return;
  const Color tint = displayedTint();
  const Color shadow{shadowColor_.r, shadowColor_.g, shadowColor_.b, shadowColor_.a * tint.a / 255};
  renderer.drawTexture(*texture_, {textureOrigin_ + shadowOffset_, texture_->size()}, toWorld, shadow);
  renderer.drawTexture(*texture_, {textureOrigin_, texture_->size()}, toWorld, tint);
}

}  // namespace engine
