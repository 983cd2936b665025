#include "pages/numbers/SoundObject.h"

#include "PLOVA/host/PLOVA_AudioEngine.h"
#include "core/Layout.h"

namespace fennimo {

SoundObject::SoundObject(const std::string& image, std::string sound)
    : PLOVA_TouchObject(image), soundName_(std::move(sound)) {}

bool SoundObject::init() {
  if (!PLOVA_TouchObject::init()) return false;
  overlay_ = create<Sprite>(derivedName(getfilename(), "_pressed.png"));
  if (overlay_) {
    overlay_->setAnchorPoint({0, 0});
    overlay_->setPosition(0, 0);
    overlay_->setVisible(false);
    addChild(overlay_);
  }
  return true;
}

bool SoundObject::playSound() {
  // Each play asks the audio service, which knows whether sounds are on: a play that could not sound, while
  // they were off, must not silence the object once they are back on.
  soundId_ = PLOVA_AudioEngine::sharedInstance().playEffect(soundName_);
  if (hasAction(kPressedTag)) return true;
  if (overlay_) overlay_->setVisible(true);
  // Two scalings to the scale it has: the size stays, and the pressed picture shows for their length.
  const float x = getScaleX(), y = getScaleY(), half = kPressedSeconds / 2;
  runAction(sequence(scaleTo(half, x, y), scaleTo(half, x, y), call([this] { endAnimObjPressed(); })),
            kPressedTag);
  return true;
}

void SoundObject::endAnimObjPressed() {
  if (overlay_) overlay_->setVisible(false);
}

}  // namespace fennimo
