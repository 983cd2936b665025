#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// The sound device. It decodes on worker threads and starts each sound as soon as it is ready, so no call
/// holds up a frame. The caller names the sounds, and keeps their time.
class Speaker {
 public:
  /// Null when there is no sound device.
  static std::unique_ptr<Speaker> open();
  ~Speaker();

  void play(int id, const std::string& path, bool loop, float volume);
  void setVolume(int id, float volume);
  void stop(int id);
  /// Holds, or lets go on, the sounds that can be heard now.
  void setPaused(bool paused);
  /// Drops the decoded copy of the file.
  void forget(const std::string& path) { clips_.erase(path); }
  /// Starts the sounds that have been decoded meanwhile.
  void update();

 private:
  struct Clip;
  using FutureClip = std::shared_future<std::shared_ptr<Clip>>;

  struct Request {
    int id;
    FutureClip clip;
    bool loop;
    float volume;
  };
  /// What a mixer channel plays, or played last.
  struct Channel {
    int id = -1;
    std::shared_ptr<Clip> clip;
  };

  Speaker();
  static std::shared_ptr<Clip> decode(const std::string& path);
  void start(const Request& request);
  int channelOf(int id) const;
  void trimCache();

  std::map<std::string, FutureClip> clips_;
  std::vector<Request> waiting_;
  std::vector<Channel> channels_;
};

}  // namespace engine
