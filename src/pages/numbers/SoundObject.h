#pragma once

#include <string>

#include "PLOVA/controls/PLOVA_TouchObject.h"

namespace fennimo {

/// A picture that owns one sound. When its page asks, it plays the sound and shows its "_pressed" picture for
/// a moment. It ignores its own touches: the page tests where a finger is and calls `playSound`.
class SoundObject : public PLOVA_TouchObject {
 public:
  /// The tag of the sequence that holds the pressed picture on screen.
  static constexpr int kPressedTag = 528;
  /// How long the pressed picture shows, in seconds.
  static constexpr float kPressedSeconds = 0.3f;

  /// `create` gives null when `image` cannot be loaded. The pressed picture is `image` with "_pressed.png"
  /// in place of its extension; without it the object only sounds.
  SoundObject(const std::string& image, std::string sound);
  bool init() override;

  /// Plays the sound, every time, and shows the pressed picture unless it shows already. Always true.
  bool playSound();
  /// Hides the pressed picture.
  void endAnimObjPressed();

  /// The id of the last play: -1 when it could not sound, 0 before the first.
  int getSoundId() const { return soundId_; }
  const std::string& getSoundName() const { return soundName_; }
  /// What the next `playSound` plays. The picture stays as it is.
  void setSoundName(std::string sound) { soundName_ = std::move(sound); }
  /// Null when the object has no pressed picture.
  Sprite* getPressedOverlay() const { return overlay_; }

 private:
  RefPtr<Sprite> overlay_;
  std::string soundName_;
  int soundId_ = 0;
};

}  // namespace fennimo
