#pragma once

#include <functional>
#include <optional>

#include "PLOVA/Prelude.h"

namespace fennimo {

/// A fast, straight stroke.
struct SwipeGesture {
  /// The values are bits, to be joined into a mask.
  enum Direction { kRight = 1, kLeft = 2, kUp = 4, kDown = 8 };

  Direction direction;
  Vec2 location;  ///< Where it began, in window pixels.
};

/// Watches its parent's content rectangle for strokes of at least 60 pixels within 0.3 s. It swallows
/// nothing. Added last, it hears of a touch's end before its siblings and its parent do.
class SwipeGestureRecognizer : public Node {
 public:
  using Target = std::function<void(const SwipeGesture&)>;

  /// Reports to `target` the swipes whose direction is in the mask `directions`.
  SwipeGestureRecognizer(int directions, Target target);

  /// True cancels a reported swipe's touch for those that would hear of its end later.
  void setCancelsTouchesInView(bool cancels) { cancelsTouchesInView_ = cancels; }

  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch&) override { startTime_.reset(); }

 private:
  int directions_;
  Target target_;
  std::optional<double> startTime_;  ///< Set while a touch is tracked.
  bool cancelsTouchesInView_ = false;
};

}  // namespace fennimo
