#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// Both are safe on any thread, and give none for a file that is not an MP3.
namespace engine {

struct Samples {
  int rate = 0;  ///< Per second and channel.
  int channels = 0;
  std::vector<std::int16_t> values;  ///< Interleaved.
};

/// How long the file plays, in seconds. Reads only its beginning.
std::optional<float> mp3Seconds(const std::string& path);
/// Without the encoder's padding, so that a tune loops with no gap.
std::optional<Samples> decodeMp3(const std::string& path);

}  // namespace engine
