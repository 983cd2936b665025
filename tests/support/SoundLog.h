#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace engine {

/// Notes every sound that starts while it lives. One at a time.
class SoundLog {
 public:
  SoundLog();
  ~SoundLog();

  /// The files, in the order in which they started.
  const std::vector<std::string>& played() const { return played_; }
  /// How many of them have names that begin with `prefix`.
  int count(std::string_view prefix) const;
  void clear() { played_.clear(); }

  /// The newest sound of `file` that has not ended.
  static std::optional<Audio::Sound> playing(std::string_view file);

 private:
  std::vector<std::string> played_;
};

/// The bytes of an MP3 file that is silent for about `seconds`, for fixtures.
std::string silentMp3(float seconds);

}  // namespace engine
