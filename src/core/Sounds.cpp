/*
 * Starts looping music and one-shot effects through the shared audio engine, and keeps the current
 * theme's name in the GameManager.
 */
#include "core/Sounds.h"

#include "PLOVA/host/PLOVA_AudioEngine.h"
#include "PLOVA/host/StoreKeys.h"
#include "core/GameManager.h"
#include "engine/base/Random.h"

namespace fennimo {

void playTheme(const std::string& theme) {
  GameManager& game = GameManager::sharedInstance();
  if (game.getBackgroundSoundName() == theme) return;
  // Set before the check for disabled music, so the name stays current even while nothing plays.
  game.setBackgroundSoundName(theme);
  if (store().get(keys::kMusicDisabled)) return;

  PLOVA_AudioEngine& audio = PLOVA_AudioEngine::sharedInstance();
  audio.playBackgroundMusic(theme, true);
  audio.setBackgroundMusicVolume(PLOVA_AudioEngine::kMusicVolume);
}

void playSound(const std::string& file) { PLOVA_AudioEngine::sharedInstance().playEffect(file); }

void playSoundMainButton() { playSound(fmt::format("cunetta_up_{}.mp3", randomBelow(4))); }

// With a count of 3 the draw is 0 to 2, so the file number is 1 to 3.
std::string oneOfSounds(std::string_view stem, int count) {
  return fmt::format("{}{}.mp3", stem, randomBelow(count) + 1);
}

}  // namespace fennimo
