#pragma once

#include <string>
#include <string_view>

#include "PLOVA/Prelude.h"
#include "engine/scene/Label.h"

namespace fennimo {

/// A font for every language. Each offset is the fraction of the size by which the glyphs must be raised to
/// look centred.
struct _csFont {
  const char* file;
  float vOffset;
  /// For Chinese, Russian, Korean and Japanese. A `PLOVA_LabelTTF` shows these in the system's font.
  const char* specialFile = file;
  float specialVOffset = vOffset;
};

/// The font of nearly all texts.
inline constexpr _csFont kLuckiestGuy{"LuckiestGuy.ttf", -0.1f, "Trebuchet MS Bold.ttf", 0.05f};
/// The font of running text for grown-ups.
inline constexpr _csFont kTrebuchet{"Trebuchet MS.ttf", 0.05f};

/// A label in a font that suits the interface's language. A font that cannot be loaded gives way to the
/// system's, so `create` does not fail.
class PLOVA_LabelTTF : public Label {
 public:
  /// Text wraps at a width above 0; a side of 0 follows the text.
  PLOVA_LabelTTF(std::string text, const _csFont& font, float size, bool shadow, Size dimensions = {},
                 HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Top);

  /// Whether the decorative fonts lack the glyphs of the language with this code.
  static bool isOriental(std::string_view language);
  /// The half of `font` that is meant for the interface's language.
  static const char* customFont(const _csFont& font);
  static float customVOffset(const _csFont& font);

  /// Pixels to add to the y at which the label is placed.
  float getVOffset() const { return vOffset_; }
  /// The soft dark shadow below and to the left.
  void showShadow();

  /// These change only the letters a to z, and nothing in the languages shown in the system's font.
  void toUpper();
  void toLower();

 private:
  struct Face {
    std::string file;
    float vOffset = 0;
  };

  PLOVA_LabelTTF(std::string text, const Face& face, float size);
  static Face faceFor(const _csFont& font, float size);
  void shiftLetters(char first, char toFirst);

  float vOffset_;
};

}  // namespace fennimo
