/*
 * Supplies the frame that painting pages build on, and the way from the save button to the
 * gallery. A press on a side button ends in a virtual method or in a question that leads to one,
 * so the derived page decides what is erased and what is saved. Saving may take two rounds: if the
 * permission is still open the press ends there, and the host's answer starts it again.
 */
#include "pages/paint/PaintingPage.h"

#include "PLOVA/ScreenClass.h"
#include "PLOVA/controls/PLOVA_Button.h"
#include "PLOVA/host/Localization.h"
#include "PLOVA/host/PLOVA_Bridge.h"
#include "PLOVA/host/PLOVA_NotifyResponse.h"
#include "PLOVA/layers/PLOVA_MessageBox.h"

namespace fennimo {

bool PaintingPage::init() {
  if (!FreePlayPage::init()) return false;
  playTheme("maintheme_3.mp3");
  response_ = subscribe(kNotifyResponseMessage, callback(this, &PaintingPage::onResponseNotified));
  PLOVA_Bridge::sharedBridge().isPhotoLibraryPermissionStatusDetermined(false);
  return true;
}

Sprite* PaintingPage::addBar(const std::string& file, int z) {
  Sprite* bar = addSprite(*this, file, getScreenSize().at(1, 0), z, {1, 0});
  const Size size = bar->getContentSize();
  // Width and height are scaled apart, so the bar fills its strip exactly. Without a texture the
  // size could be zero, and the division is skipped.
  if (bar->getTexture()) bar->setScale(barWidth() / size.width, getScreenSize().height / size.height);
  return bar;
}

std::string PaintingPage::sideButtonFile(std::string_view stem) {
  return fmt::format("{}{}.png", stem, screenClass() == ScreenClass::Ratio18x9 ? "_notch" : "");
}

PLOVA_Button* PaintingPage::addSideButton(SideButton which, std::string_view stem, int z) {
  const auto button = create<PLOVA_Button>(sideButtonFile(stem));
  if (!button) return nullptr;
  button->setAnchorPoint({0, 0.5f});
  button->setScale(getSfondo()->getScaleY());
  // The buttons stand at 0.65, 0.45 and 0.25 of the screen's height.
  button->setPosition(getScreenSize().at(0, 0.65f - 0.2f * static_cast<int>(which)));
  button->setSelectorRelease([this, which] {
    switch (which) {
      case kSaveButton: return btnSavePressed();
      case kEraseButton: return btnErasePressed();
      case kMagicButton: return btnMagicPressed();
    }
  });
  // The enum value is also the child's tag, by which a page can find the button again.
  return addChild(button, z, which);
}

void PaintingPage::btnErasePressed() {
  ask("deleteDraw_title", [this] { messageBox_Erase(); });
}

void PaintingPage::btnSavePressed() {
  PLOVA_Bridge& bridge = PLOVA_Bridge::sharedBridge();
  if (!bridge.isPhotoLibraryPermissionStatusDetermined(true)) return;  // The host asks, and will notify.
  if (!bridge.hasPhotoLibraryPermission())
    return ask("errorSaveImg_privacy", [&bridge] { bridge.openSettings(); });
  showMessageBox(PLOVA_LocalizedString("saveImage"), 3, PLOVA_LocalizedString("imageSaved"));
  runAfter(1, [this] { saveScreenshot(); });
}

void PaintingPage::onResponseNotified(const std::any& payload) {
  // By now the question is answered, so this second pass goes on to save or, after a refusal,
  // offers the settings.
  if (PLOVA_NotifyResponse::from(payload).response == enNotifyResponse::PhotoPermissionAnswered)
    btnSavePressed();
}

void PaintingPage::saveScreenshot() {
  const Image image = getScreenshot();
  if (image.pixels().empty()) return;
  // These bytes belong to `image`, which lives only until this method returns.
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(image.pixels().data());
  PLOVA_Bridge::sharedBridge().takeScreenshot({bytes, image.pixels().size_bytes()}, image.width(),
                                              image.height());
}

void PaintingPage::ask(std::string_view textKey, std::function<void()> onYes) {
  const auto box = create<PLOVA_MessageBox>(PLOVA_LocalizedString(textKey), "popupmessage.png", 40,
                                            "btnok.png", "btncancel.png");
  // Without the box nobody can agree, so `onYes` is dropped and nothing happens.
  if (!box) return;
  box->setYesButtonPressedSelector(std::move(onYes));
  addChild(box, PLOVA_MessageBox::kZOrder);
}

}  // namespace fennimo
