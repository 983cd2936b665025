/*
 * Flips a flag on each press and shows or hides the check sprite, a child of the box, to match.
 */
#include "PLOVA/controls/PLOVA_CheckBox.h"

#include "PLOVA/host/PLOVA_AudioEngine.h"

namespace fennimo {

PLOVA_CheckBox::PLOVA_CheckBox(const std::string& boxImage, const std::string& checkImage, bool checked)
    : PLOVA_TouchObject(boxImage), imageCheck_(addChild(makeSprite(checkImage))), checked_(checked) {
  imageCheck_->setAnchorPoint({0, 0});
  imageCheck_->setVisible(checked);
}

void PLOVA_CheckBox::eventPressedInternal(const Touch&) {
  PLOVA_AudioEngine::sharedInstance().playEffect("tap2_fase1.mp3");
  checked_ = !checked_;
  // Set from the flag rather than toggled, so a press also realigns a mark that setChecked left
  // behind.
  imageCheck_->setVisible(checked_);
}

}  // namespace fennimo
