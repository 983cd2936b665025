#pragma once

#include <functional>
#include <string>

#include "engine/render/Image.h"
#include "pages/common/FreePlayPage.h"

namespace fennimo {

class PLOVA_Button;

/// What the bucket page and the brush pages share: the bar at the right, the buttons at the left, the
/// question before erasing, and saving to the device's gallery.
class PaintingPage : public FreePlayPage {
 public:
  /// The tags of the buttons at the left, from the top.
  enum SideButton { kSaveButton = 0, kEraseButton = 1, kMagicButton = 2 };

  bool init() override;

 protected:
  /// The picture for the gallery.
  virtual Image getScreenshot() = 0;
  /// The child has agreed to start again.
  virtual void messageBox_Erase() = 0;
  virtual void btnMagicPressed() = 0;

  /// In pixels.
  float barWidth() const { return 0.14f * getScreenSize().width; }
  /// Stands the bar of the swatches at the right edge. Never null.
  Sprite* addBar(const std::string& file, int z);
  /// The file of a side button for this screen.
  static std::string sideButtonFile(std::string_view stem);
  /// Adds a button at the left edge, at the background's scale. Null without its picture.
  PLOVA_Button* addSideButton(SideButton which, std::string_view stem, int z);

 private:
  void btnSavePressed();
  void btnErasePressed();
  void onResponseNotified(const std::any& payload);
  void saveScreenshot();
  void ask(std::string_view textKey, std::function<void()> onYes);

  Subscription response_;
};

}  // namespace fennimo
