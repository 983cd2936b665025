#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Speaker;

/// Plays MP3 files. Sounds keep time by the `Clock`, so they end on time whether or not anybody can hear
/// them. An id that is not playing is ignored. Main thread only.
class Audio {
 public:
  static constexpr int kNoSound = -1;

  struct Sound {
    int id = kNoSound;
    std::string file;
    bool loop = false;
    float volume = 1;  ///< 0 to 1.
    bool paused = false;
  };

  static Audio& instance();
  Audio();
  ~Audio();

  /// Makes sounds audible from now on; false when there is no sound device.
  bool openDevice();
  /// Stops every sound and closes the device.
  void end();

  /// The new sound's id, 0 or more; `kNoSound` when the file is missing or is not a sound.
  int play(const std::string& file, bool loop = false, float volume = 1);
  void setVolume(int id, float volume);
  void setLoop(int id, bool loop);
  /// `finished` is called when the sound plays to its end, and not when it is stopped.
  void setFinishCallback(int id, std::function<void()> finished);
  void stop(int id);
  /// Holds the sounds that are playing now.
  void pauseAll();
  void resumeAll();
  /// Stops the sounds of `file` and forgets what was read from it.
  void uncache(const std::string& file);

  /// How long `file` plays, in seconds; none, and a report, when it is missing or is not a sound.
  std::optional<float> duration(const std::string& file);
  /// The sounds that have started and not ended, oldest first.
  std::vector<Sound> playing() const;
  /// `observer` hears of every sound that starts.
  void setObserver(std::function<void(const Sound&)> observer) { observer_ = std::move(observer); }

  /// Ends the sounds whose time is up. The `Director` calls it every frame.
  void update();

 private:
  struct Voice : Sound {
    double seconds = 0;  ///< The length of one pass.
    double endsAt = 0;   ///< When this pass ends; while paused, the seconds left of it.
    bool speakerLoops = false;
    std::function<void()> finished;
  };

  Voice* find(int id);
  void sound(Voice& voice);

  std::map<int, Voice> voices_;
  std::map<std::string, float> durations_;
  int nextId_ = 0;
  std::unique_ptr<Speaker> speaker_;
  std::function<void(const Sound&)> observer_;
};

}  // namespace engine
