/*
 * Records started sounds through the audio engine's observer, which the destructor clears because
 * the callback holds `this`. Also makes silent MP3 data by repeating one frame.
 */
#include "support/SoundLog.h"

#include <algorithm>
#include <cmath>

namespace engine {

SoundLog::SoundLog() {
  Audio::instance().setObserver([this](const Audio::Sound& sound) { played_.push_back(sound.file); });
}

SoundLog::~SoundLog() { Audio::instance().setObserver({}); }

int SoundLog::count(std::string_view prefix) const {
  return std::ranges::count_if(played_, [&](const std::string& file) { return file.starts_with(prefix); });
}

std::optional<Audio::Sound> SoundLog::playing(std::string_view file) {
  std::optional<Audio::Sound> newest;
  for (const Audio::Sound& sound : Audio::instance().playing()) {
    if (sound.file == file) newest = sound;
  }
  return newest;
}

std::string silentMp3(float seconds) {
  // One frame of mono at 48 kHz and 32 kbit/s: 96 bytes, 24 ms.
  std::string frame = "\xFF\xFB\x14\xC0";
  frame.resize(96);
  std::string bytes;
  // At least two frames, even for 0 seconds; 1 second rounds to 42 frames, or 4032 bytes.
  for (long i = std::max(2L, std::lround(seconds / 0.024f)); i > 0; --i) bytes += frame;
  return bytes;
}

}  // namespace engine
