#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class Font;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// UTF-8 text in the node's colour, anchored at its middle. Its content size always fits the text.
/// Characters that its font lacks come from the system's fonts.
class Label : public Node {
 public:
  /// As a font file: the system's own font.
  static constexpr const char* kSystemFont = "";
  /// Far more characters than any screen can show: a longer text is shown cut, and said so once.
  static constexpr std::size_t kMaxCharacters = 2048;
  /// In pixels, the longest side of the picture of a text; what lies beyond is not drawn.
  static constexpr int kMaxSide = 8192;

  /// `size` is the em, in pixels. `create` gives null when the TrueType file is missing or damaged.
  Label(std::string text, const std::string& fontFile, float size);
  ~Label() override;
  bool init() override { return font_ != nullptr; }

  const std::string& getString() const { return text_; }
  void setString(std::string text);
  /// Fixes the content size. Text wraps at a width above 0; a side of 0 follows the text.
  void setDimensions(Size dimensions);
  void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Top);
  /// Draws the text once more behind itself, `offset` pixels away.
  void enableShadow(Color color, Vec2 offset);
  /// The text as it is broken into lines.
  const std::vector<std::string>& lines() const { return lines_; }

  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  void layOut();
  void rasterise();

  std::string text_;
  std::shared_ptr<Font> font_;
  Size dimensions_;
  HAlign horizontal_ = HAlign::Left;
  VAlign vertical_ = VAlign::Top;
  Color shadowColor_ = kTransparent;
  Vec2 shadowOffset_;
  std::vector<std::string> lines_;
  RefPtr<Texture> texture_;  ///< Made when first drawn.
  Vec2 textureOrigin_;
};

}  // namespace engine
