/*
 * Moves the clock of each track and turns passed events and endings into calls to listeners.
 * `advance` only queues the news and `announce` delivers it, so listeners can change tracks
 * without upsetting the loop over them. A fresh serial for each start tells the news of a replaced
 * animation from that of its successor.
 */
#include "skeleton/Player.h"

#include <cmath>
#include <utility>

#include "skeleton/Pose.h"

namespace skeleton {

void Player::start(int track, const Animation& animation, bool loops, std::function<void()> onComplete) {
  tracks_[track] = {nextSerial_++, &animation, loops, std::move(onComplete)};
}

void Player::stopLooping(int track) {
  if (const auto found = tracks_.find(track); found != tracks_.end()) found->second.loops = false;
}

const Animation* Player::current(int track) const {
  const auto found = tracks_.find(track);
  return found == tracks_.end() ? nullptr : found->second.animation;
}

void Player::advance(float seconds) {
  for (auto& [track, entry] : tracks_) {
    const float duration = entry.animation->duration;
    entry.time += seconds;
    passEvents(track, entry);
    if (entry.time < duration) continue;

    // With a duration of 1, a step of 0.3 from 0.9 passes the events up to the end, wraps to 0.2
    // and passes those from the start up to there. A zero duration takes the other branch, as
    // `fmod` by zero yields no number.
    if (entry.loops && duration > 0) {
      entry.time = std::fmod(entry.time, duration);
      entry.nextEvent = 0;
      passEvents(track, entry);
    } else {
      entry.time = duration;
      if (entry.onComplete) news_.push_back({track, entry.serial, nullptr});
    }
  }
}

void Player::passEvents(int track, Entry& entry) {
  const std::vector<Event>& events = entry.animation->events;
  // Progress is an index and not a span of time, so an event at time 0 is passed too, on the first
  // `advance`.
  for (; entry.nextEvent < events.size() && events[entry.nextEvent].time <= entry.time; ++entry.nextEvent) {
    news_.push_back({track, entry.serial, &events[entry.nextEvent]});
  }
}

void Player::announce() {
  for (const News& news : std::exchange(news_, {})) {
    const auto found = tracks_.find(news.track);
    if (found == tracks_.end() || found->second.serial != news.serial) continue;

    // Either listener is called as a copy, since it may replace itself.
    if (!news.event) {
      std::exchange(found->second.onComplete, nullptr)();
    } else if (const EventListener listener = eventListener_) {
      listener(news.event->name);
    }
  }
}

void Player::apply(Pose& pose) const {
  for (const auto& [track, entry] : tracks_) pose.apply(*entry.animation, entry.time);
}

}  // namespace skeleton
