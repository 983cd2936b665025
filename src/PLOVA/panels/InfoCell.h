#pragma once

#include <string>

#include "PLOVA/controls/PLOVA_Button.h"
#include "engine/scene/NineSliceSprite.h"

namespace fennimo {

/// One card of the information panel. It grows upwards: each item goes on top of those added before.
class InfoCell : public NineSliceSprite {
 public:
  /// In pixels.
  struct Metrics {
    float width = 0;
    float textSize = 0;
    float titleSize = 0;

    float margin() const { return 0.02f * width; }
    float spacing() const { return 0.48f * titleSize; }
  };

  struct BigButton {
    std::string text;
    PLOVA_Button::Handler action;
    std::string picture = "info_buttonbig";  ///< Without ".png" and, for the pressed look, "_down.png".
    Color color{251, 252, 227};
    float textScale = 1;
  };

  explicit InfoCell(const Metrics& metrics);

  /// A cell without its picture still holds its items.
  bool init() override { return true; }

  /// Null when its picture is missing.
  PLOVA_Button* addButton(const BigButton& button);
  /// A line of text with a switch beside it. `changed` is told the new state.
  void addSwitch(const std::string& text, bool on, std::function<void(bool on)> changed);
  void addLine(const std::string& text, HAlign alignment = HAlign::Left, float textScale = 1);
  void addTitle(const std::string& text, const std::string& icon);

  /// Stands `item` on the open row, with the fraction `anchorX` of its width at `x`. Null is ignored.
  void addToRow(const RefPtr<Node>& item, float x, float anchorX = 0);
  void closeRow();

 private:
  RefPtr<PLOVA_LabelTTF> makeText(const std::string& text, float size, float width, HAlign alignment) const;

  Metrics metrics_;
  float rowHeight_ = 0;
};

}  // namespace fennimo
