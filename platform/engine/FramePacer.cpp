/*
 * Turns elapsed time into whole steps, reckoned from when the next one is due.
 */
#include "engine/FramePacer.h"

#include <algorithm>
#include <utility>

#include "engine/base/Clock.h"

namespace engine {

double FramePacer::secondsToWait(double now) const { return started_ ? std::max(nextStep_ - now, 0.) : 0; }

int FramePacer::takeSteps(double now) {
  if (!std::exchange(started_, true) || now - nextStep_ >= kMaxSteps * kFrameSeconds) nextStep_ = now;
  // At 2.5 frames late this makes 3 steps, and the next is due in half a frame.
  const int steps = 1 + static_cast<int>(std::max(now - nextStep_, 0.) / kFrameSeconds);
  nextStep_ += steps * double{kFrameSeconds};
  return steps;
}

}  // namespace engine
