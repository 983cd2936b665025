/*
 * Plays MP3 files on mixer channels. `play` has a worker decode the file, or reuses the cached
 * result, and queues a request; `update`, which has to be called repeatedly, starts those whose
 * decoding is done. An id can therefore name a sound in the queue or on a channel, and `setVolume`
 * and `stop` look in both.
 */
#include "engine/sdl/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/Mp3.h"
#include "engine/sdl/ThreadState.h"

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
/// About six minutes of sound.
constexpr std::size_t kCacheBytes = 64 << 20;

template <class Future>
bool isReady(const Future& future) {
  return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64.
int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card the system's sound library, if SDL uses it, would write a screenful about it.
void hushAlsa() {
  if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
    reinterpret_cast<int (*)(decltype(ignoreComplaint)*)>(setHandler)(ignoreComplaint);
  }
}

}  // namespace

/// A sound in the device's format.
struct Speaker::Clip {
  // The chunk points into these bytes, so they must not be resized once it is set and must outlive
  // its playing.
  std::vector<Uint8> bytes;
  Mix_Chunk chunk{};
};

std::unique_ptr<Speaker> Speaker::open() {
  hushAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  // Allowing no change of format makes the mixer take exactly what `decode` produces.
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::unique_ptr<Speaker>(new Speaker);
}

Speaker::Speaker() : channels_(Mix_AllocateChannels(kChannels)) {}

Speaker::~Speaker() {
  // Closing first ends the mixer's use of the clips. The requests go before the cache so that
  // clearing it drops the last futures, whose destructors wait.
  Mix_CloseAudio();
  waiting_.clear();
  clips_.clear();  // Waits for the workers, which use SDL.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The mixer's own loader would do, but it keeps the device locked while it decodes.
std::shared_ptr<Speaker::Clip> Speaker::decode(const std::string& path) {
  const auto samples = decodeMp3(path);
  if (!samples || samples->values.empty()) return nullptr;
  freeSdlStateAtThreadExit();
  const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
      SDL_NewAudioStream(AUDIO_S16SYS, samples->channels, samples->rate, AUDIO_S16SYS, kStereo, kRate),
      SDL_FreeAudioStream);
  if (!stream) return nullptr;
  SDL_AudioStreamPut(stream.get(), samples->values.data(), samples->values.size() * sizeof(Sint16));
  // Without the flush the converter could hold back the end of the sound.
  SDL_AudioStreamFlush(stream.get());
  auto clip = std::make_shared<Clip>();
  clip->bytes.resize(SDL_AudioStreamAvailable(stream.get()));
  if (SDL_AudioStreamGet(stream.get(), clip->bytes.data(), clip->bytes.size()) <= 0) return nullptr;
  clip->chunk = {.abuf = clip->bytes.data(), .alen = Uint32(clip->bytes.size()), .volume = MIX_MAX_VOLUME};
  return clip;
}

void Speaker::play(int id, const std::string& path, bool loop, float volume) {
  if (!clips_.contains(path)) {
    trimCache();
    // A failed decoding stays cached as null, so the file is not tried again until `trimCache`
    // drops it.
    clips_[path] = std::async(std::launch::async, decode, path);
  }
  stop(id);
  waiting_.push_back({id, clips_[path], loop, volume});
}

void Speaker::trimCache() {
  std::size_t bytes = 0;
  for (const auto& [path, clip] : clips_) {
    // The check comes first because `get` would block on a clip that is still being decoded.
    if (isReady(clip) && clip.get()) bytes += clip.get()->bytes.size();
  }
  // The channels keep what they are playing.
  if (bytes > kCacheBytes) std::erase_if(clips_, [](const auto& entry) { return isReady(entry.second); });
}

void Speaker::update() {
  std::erase_if(waiting_, [this](const Request& request) {
    if (!isReady(request.clip)) return false;
    start(request);
    return true;
  });
}

void Speaker::start(const Request& request) {
  const int channel = Mix_GroupAvailable(-1);
  const std::shared_ptr<Clip>& clip = request.clip.get();
  // With no free channel or no clip the sound is dropped, as `update` removes the request either
  // way.
  if (channel < 0 || !clip) return;
  // Set before the start, or the sound could begin at the channel's last volume.
  Mix_Volume(channel, mixerVolume(request.volume));
  Mix_PlayChannel(channel, &clip->chunk, request.loop ? -1 : 0);
  channels_[channel] = {request.id, clip};
}

int Speaker::channelOf(int id) const {
  const auto channel = std::ranges::find(channels_, id, &Channel::id);
  return id < 0 || channel == channels_.end() ? -1 : static_cast<int>(channel - channels_.begin());
}

void Speaker::setVolume(int id, float volume) {
  for (Request& request : waiting_) {
    if (request.id == id) request.volume = volume;
  }
  if (const int channel = channelOf(id); channel >= 0) Mix_Volume(channel, mixerVolume(volume));
}

void Speaker::stop(int id) {
  std::erase_if(waiting_, [id](const Request& request) { return request.id == id; });
  if (const int channel = channelOf(id); channel >= 0) {
    Mix_HaltChannel(channel);
    channels_[channel] = {};
  }
}

void Speaker::setPaused(bool paused) { paused ? Mix_Pause(-1) : Mix_Resume(-1); }

}  // namespace engine
