/*
 * Runs sounds by the clock, so that they end, loop and call back even without a device. `play`
 * measures the file, notes when it will end and has the speaker sound it if one is open. `update`
 * then renews the loops whose time is up and retires the other sounds. A voice and its sound in
 * the speaker share one id, by which volume and stop reach both.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/Mp3.h"
#include "engine/base/Clock.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/sdl/Speaker.h"

namespace engine {

Audio& Audio::instance() { return immortal<Audio>(); }

Audio::Audio() = default;
Audio::~Audio() = default;

bool Audio::openDevice() {
  if (!speaker_) speaker_ = Speaker::open();
  return speaker_ != nullptr;
}

// Finish callbacks are dropped without being called, as in `stop`.
void Audio::end() {
  voices_.clear();
  speaker_.reset();
}

int Audio::play(const std::string& file, bool loop, float volume) {
  const auto seconds = duration(file);
  if (!seconds) return kNoSound;
  const int id = nextId_++;
  Voice& voice =
      voices_[id] = {{id, file, loop, std::clamp(volume, 0.f, 1.f)}, *seconds, Clock::now() + *seconds};
  sound(voice);
  if (observer_) observer_(voice);
  return id;
}

void Audio::sound(Voice& voice) {
  // Notes how the speaker was told to play, since `setLoop` changes only `loop`; `update` settles
  // the difference when the time is up.
  voice.speakerLoops = voice.loop;
  if (!speaker_) return;
  if (const auto path = Files::find(voice.file)) speaker_->play(voice.id, *path, voice.loop, voice.volume);
}

Audio::Voice* Audio::find(int id) {
  const auto entry = voices_.find(id);
  return entry == voices_.end() ? nullptr : &entry->second;
}

void Audio::setVolume(int id, float volume) {
  Voice* voice = find(id);
  if (!voice) return;
  voice->volume = std::clamp(volume, 0.f, 1.f);
  if (speaker_) speaker_->setVolume(id, voice->volume);
}

void Audio::setLoop(int id, bool loop) {
  if (Voice* voice = find(id)) voice->loop = loop;
}

void Audio::setFinishCallback(int id, std::function<void()> finished) {
  if (Voice* voice = find(id)) voice->finished = std::move(finished);
}

void Audio::stop(int id) {
  voices_.erase(id);
  if (speaker_) speaker_->stop(id);
}

void Audio::pauseAll() {
  for (auto& [id, voice] : voices_) {
    // While paused, `endsAt` holds the seconds left: a sound ending at 100 and paused at 97 keeps
    // 3, and resumed at 200 it ends at 203. The exchange keeps a second pause from subtracting
    // again.
    if (!std::exchange(voice.paused, true)) voice.endsAt -= Clock::now();
  }
  if (speaker_) speaker_->setPaused(true);
}

void Audio::resumeAll() {
  for (auto& [id, voice] : voices_) {
    if (std::exchange(voice.paused, false)) voice.endsAt += Clock::now();
  }
  if (speaker_) speaker_->setPaused(false);
}

void Audio::uncache(const std::string& file) {
  // `playing` gives a copy, so `stop` can erase voices during the loop.
  for (const Sound& sound : playing()) {
    if (sound.file == file) stop(sound.id);
  }
  durations_.erase(file);
  if (const auto path = Files::find(file); path && speaker_) speaker_->forget(*path);
}

std::optional<float> Audio::duration(const std::string& file) {
  if (const auto known = durations_.find(file); known != durations_.end()) return known->second;
  const auto path = Files::find(file);
  const auto seconds = path ? mp3Seconds(*path) : std::nullopt;
  // A failure is not remembered, so the file is looked for and reported again next time.
  if (seconds) {
    durations_[file] = *seconds;
  } else {
    reportBadAsset(file, path ? "is not a sound" : "is missing");
  }
  return seconds;
}

std::vector<Audio::Sound> Audio::playing() const {
  std::vector<Sound> sounds;
  for (const auto& [id, voice] : voices_) sounds.push_back(voice);
  return sounds;
}

void Audio::update() {
  const double now = Clock::now();
  std::vector<int> ended;
  for (auto& [id, voice] : voices_) {
    if (voice.paused || now < voice.endsAt) continue;
    if (voice.loop) {
      // Keeps the beat however late the frame is. A 2-second loop due at 10 and seen at 15 is 1
      // second into a round, so it next ends at 16.
      voice.endsAt = now + voice.seconds - std::fmod(now - voice.endsAt, voice.seconds);
      if (!voice.speakerLoops) sound(voice);
    } else {
      ended.push_back(id);
    }
  }
  // Callbacks may play or stop sounds, so they run after the loop over `voices_`. Taking the voice
  // out first keeps its callback alive while it runs.
  for (const int id : ended) {
    const auto entry = voices_.extract(id);
    if (!entry) continue;  // An earlier callback has stopped it.
    // The speaker lags a little behind the clock, so a single pass is left to ring out.
    if (entry.mapped().speakerLoops) stop(id);
    if (entry.mapped().finished) entry.mapped().finished();
  }
  if (speaker_) speaker_->update();
}

}  // namespace engine
