#pragma once

#include <string>
#include <vector>

#include "PLOVA/controls/PLOVA_Button.h"
#include "PLOVA/paint/PLOVA_MaskedPaintNode.h"
#include "pages/paint/PaintingPage.h"
#include "pages/paint/SwatchStrip.h"

namespace fennimo {

/// Finger painting on a line drawing, with six tools, two palettes, and a "magic border" that keeps a stroke
/// inside the area where it began.
class BrushPage : public PaintingPage {
 public:
  /// The last three rub the drawing out; `Reveal` and `Glitter` first put something under it.
  enum class ToolType { Paintbrush = 0, Crayon = 1, Highlighter = 2, Reveal = 3, Glitter = 4, Eraser = 5 };

  bool init() override;
  void onEnterBackground() override { canvas_->saveRenderTexture(); }
  void onEnterForeground() override;

  PLOVA_MaskedPaintNode& getCanvas() const { return *canvas_; }
  ToolType getTool() const { return tool_; }
  /// Null without its picture.
  PLOVA_Button* getToolBtn(ToolType tool) const;
  /// The strip of the current tool's colours.
  SwatchStrip& getStrip() const { return tool_ == ToolType::Highlighter ? *secondStrip_ : *mainStrip_; }
  /// Whether a tool or a strip is sliding, during which no tool can be chosen.
  bool isChangingTool() const;

 protected:
  struct Files {
    std::string background, picture, palette;
  };

  virtual Files filesOf(int key) const = 0;

 private:
  Image getScreenshot() override;
  void messageBox_Erase() override;
  void btnMagicPressed() override;

  void addCanvas();
  void addButtons();
  void addStrips();
  void addTools();

  void chooseColor(Color color);
  void chooseTool(ToolType tool);
  void slideTools(ToolType chosen);
  void slideStrips(ToolType tool);
  void offerMagicBorder(bool offered);
  void applyMagicBorderSetting();
  void addColouredPicture();
  void addGlitter();
  Sprite* addUnderlay(const std::string& file, Vec2 position);

  Files files_;
  RefPtr<PLOVA_MaskedPaintNode> canvas_;
  RefPtr<SwatchStrip> mainStrip_;
  RefPtr<SwatchStrip> secondStrip_;
  RefPtr<PLOVA_Button> borderButton_;  ///< Null where strokes cannot be clipped.
  RefPtr<Sprite> borderOffLook_;
  std::vector<RefPtr<PLOVA_Button>> tools_;
  ToolType tool_ = ToolType::Paintbrush;
  Vec2 picturePosition_;
  float pictureScale_ = 1;
  float toolsRestX_ = 0;
  bool hasPicture_ = false;
};

}  // namespace fennimo
