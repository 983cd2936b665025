/*
 * Reads MP3 files through libmpg123. Both public functions start with `open`, which gives each
 * call a decoder of its own, so calls share no state.
 */
#include "engine/audio/Mp3.h"

#include <mpg123.h>

#include <array>
#include <memory>

namespace engine {
namespace {

struct Stream {
  // Deleting the handle also closes its file, so every return path frees both.
  std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> handle{mpg123_new(nullptr, nullptr),
                                                                  mpg123_delete};
  long rate = 0;
  int channels = 0;
};

std::optional<Stream> open(const std::string& path) {
  Stream stream;
  mpg123_handle* handle = stream.handle.get();
  if (!handle) return std::nullopt;
  mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
  // The format is fixed at 16-bit signed because `decodeMp3` reads into `std::int16_t` blocks.
  if (mpg123_open_fixed(handle, path.c_str(), MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16) !=
          MPG123_OK ||
      mpg123_getformat(handle, &stream.rate, &stream.channels, nullptr) != MPG123_OK) {
    return std::nullopt;
  }
  return stream;
}

}  // namespace

std::optional<float> mp3Seconds(const std::string& path) {
  const auto stream = open(path);
  // The length counts samples per channel, so 88200 at a rate of 44100 gives 2 seconds. A failed
  // open counts as 0 and a failed query is negative; both give none.
  const off_t length = stream ? mpg123_length(stream->handle.get()) : 0;
  if (length <= 0) return std::nullopt;
  return static_cast<float>(length) / stream->rate;
}

std::optional<Samples> decodeMp3(const std::string& path) {
  const auto stream = open(path);
  if (!stream) return std::nullopt;
  Samples samples{static_cast<int>(stream->rate), stream->channels};
  std::array<std::int16_t, 8192> block;
  for (int status = MPG123_OK; status == MPG123_OK;) {
    std::size_t bytes = 0;
    status = mpg123_read(stream->handle.get(), block.data(), sizeof block, &bytes);
    // `bytes` may fall short of the block: 1000 bytes add 500 values. Appending before the status
    // is tested keeps what arrives with the last status.
    samples.values.insert(samples.values.end(), block.begin(), block.begin() + bytes / sizeof block[0]);
  }
  return samples;
}

}  // namespace engine
