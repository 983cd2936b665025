#pragma once

#include <string>
#include <vector>

namespace fennimo {

/// One track of background music and any number of effects, each kind at a volume of its own (0 to 1).
/// It honours the user's switch for effects; those who start music honour the one for music.
class PLOVA_AudioEngine {
 public:
  static constexpr float kMusicVolume = 0.3f;
  static constexpr float kEffectsVolume = 1.f;

  static PLOVA_AudioEngine& sharedInstance();

  /// Replaces the music. Gives the sound's id, or -1.
  int playBackgroundMusic(const std::string& file, bool loop);
  void stopBackgroundMusic();
  /// For this track and the later ones.
  void setBackgroundMusicVolume(float volume);

  /// Gives the sound's id, or -1 when effects are off or the file cannot be played.
  int playEffect(const std::string& file, bool loop = false);
  void stopEffect(int id);
  void stopAllEffects();
  /// For the effects now playing and the later ones.
  void setEffectsVolume(float volume);
  void unloadEffect(const std::string& file);

 private:
  void removeIdFromList(int id);

  int musicId_ = -1;
  float musicVolume_ = kMusicVolume;
  float effectsVolume_ = kEffectsVolume;
  std::vector<int> effectIds_;
};

}  // namespace fennimo
