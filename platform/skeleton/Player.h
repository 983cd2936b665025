#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "skeleton/Animation.h"

namespace skeleton {

class Pose;

/// Keeps the time of the animations on a skeleton's tracks, and tells of their events and their ends.
class Player {
 public:
  using EventListener = std::function<void(const std::string& name)>;

  /// The animation must outlive the player.
  void start(int track, const Animation& animation, bool loops, std::function<void()> onComplete);
  void stopLooping(int track);
  void clear(int track) { tracks_.erase(track); }
  /// Null for an empty track.
  const Animation* current(int track) const;
  void setEventListener(EventListener listener) { eventListener_ = std::move(listener); }

  /// Moves every track on, and keeps what there is to tell for `announce`.
  void advance(float seconds);
  /// Calls the listeners, which may change any track; an animation that they replace has no more to say.
  void announce();
  /// Applies the tracks, lowest first.
  void apply(Pose& pose) const;

 private:
  struct Entry {
    std::uint64_t serial = 0;
    const Animation* animation = nullptr;
    bool loops = false;
    std::function<void()> onComplete;
    float time = 0;  ///< Seconds into the current round.
    std::size_t nextEvent = 0;
  };
  /// An event of an entry or, without one, its completion.
  struct News {
    int track;
    std::uint64_t serial;
    const Event* event;
  };

  void passEvents(int track, Entry& entry);

  std::map<int, Entry> tracks_;
  std::vector<News> news_;
  EventListener eventListener_;
  std::uint64_t nextSerial_ = 0;
};

}  // namespace skeleton
