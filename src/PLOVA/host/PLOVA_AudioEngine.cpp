/*
 * Plays sounds through Audio and keeps their ids, one for the music and a list for the effects, so
 * that they can be stopped or changed later. Both volumes are remembered here because each new
 * sound is started with them. An effect leaves the list when it finishes or is stopped.
 */
#include "PLOVA/host/PLOVA_AudioEngine.h"

#include "PLOVA/host/StoreKeys.h"
#include "engine/audio/Audio.h"
#include "engine/base/Immortal.h"

namespace fennimo {

PLOVA_AudioEngine& PLOVA_AudioEngine::sharedInstance() { return immortal<PLOVA_AudioEngine>(); }

int PLOVA_AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
  // The old track must stop before musicId_ is overwritten, as its id would be lost.
  stopBackgroundMusic();
  musicId_ = Audio::instance().play(file, loop, musicVolume_);
  return musicId_;
}

void PLOVA_AudioEngine::stopBackgroundMusic() { Audio::instance().stop(musicId_); }

void PLOVA_AudioEngine::setBackgroundMusicVolume(float volume) {
  musicVolume_ = volume;
  Audio::instance().setVolume(musicId_, volume);
}

int PLOVA_AudioEngine::playEffect(const std::string& file, bool loop) {
  if (store().get(keys::kSfxDisabled)) return Audio::kNoSound;
  const int id = Audio::instance().play(file, loop, effectsVolume_);
  // A failed start must not enter the list, which holds only ids of started sounds.
  if (id == Audio::kNoSound) return id;
  effectIds_.push_back(id);
  // Without this, ended effects would pile up in the list and still be sent volume changes and
  // stops.
  Audio::instance().setFinishCallback(id, [this, id] { removeIdFromList(id); });
  return id;
}

void PLOVA_AudioEngine::stopEffect(int id) {
  Audio::instance().stop(id);
  removeIdFromList(id);
}

void PLOVA_AudioEngine::stopAllEffects() {
  for (const int id : effectIds_) Audio::instance().stop(id);
  effectIds_.clear();
}

void PLOVA_AudioEngine::setEffectsVolume(float volume) {
  effectsVolume_ = volume;
  for (const int id : effectIds_) Audio::instance().setVolume(id, volume);
}

void PLOVA_AudioEngine::unloadEffect(const std::string& file) { Audio::instance().uncache(file); }

void PLOVA_AudioEngine::removeIdFromList(int id) { std::erase(effectIds_, id); }

}  // namespace fennimo
