/*
 * Judges a stroke only when the touch ends, by its duration and its two end points; the path
 * between them is not looked at. startTime_ ties the calls together and must be empty before
 * another touch is accepted.
 */
#include "PLOVA/controls/SwipeGestureRecognizer.h"

#include "engine/base/Clock.h"
#include "engine/input/EventDispatcher.h"

namespace fennimo {
namespace {

constexpr float kMinPixels = 60;
constexpr int kMaxMilliseconds = 300;

/// A diagonal stroke counts as level.
std::optional<SwipeGesture::Direction> directionOf(Vec2 stroke) {
  // The horizontal part is tested first: a stroke of (70, 200) is a right swipe, not an upward
  // one.
  if (stroke.x >= kMinPixels) return SwipeGesture::kRight;
  if (stroke.x <= -kMinPixels) return SwipeGesture::kLeft;
  if (stroke.y >= kMinPixels) return SwipeGesture::kUp;
  if (stroke.y <= -kMinPixels) return SwipeGesture::kDown;
  return std::nullopt;
}

}  // namespace

SwipeGestureRecognizer::SwipeGestureRecognizer(int directions, Target target)
    : directions_(directions), target_(std::move(target)) {
  listenForTouches({.swallow = false});
}

bool SwipeGestureRecognizer::onTouchBegan(const Touch& touch) {
  // A second finger is refused while one is tracked, since there is a single start time.
  if (startTime_ || !getParent()->containsWorldPoint(touch.location)) return false;
  startTime_ = Clock::now();
  return true;
}

void SwipeGestureRecognizer::onTouchEnded(const Touch& touch) {
  const auto milliseconds = static_cast<long>((Clock::now() - *startTime_) * 1000);
  // Cleared before the early return below, or a rejected stroke would block later touches.
  startTime_.reset();
  if (milliseconds > kMaxMilliseconds || !getParent()->containsWorldPoint(touch.location)) return;
  const auto direction = directionOf(touch.location - touch.startLocation);
  if (!direction || !(directions_ & *direction)) return;
  target_({*direction, touch.startLocation});
  if (cancelsTouchesInView_) EventDispatcher::instance().stopPropagation(touch);
}

}  // namespace fennimo
