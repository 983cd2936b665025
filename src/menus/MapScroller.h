#pragma once

#include <optional>

#include "PLOVA/Prelude.h"
#include "engine/scene/Node.h"

namespace fennimo {

/// Moves a map sideways: it follows the finger, glides on, springs back from either end, and never uncovers
/// the screen. It also tells a tap from a drag. Its menu hands it the touches and the frames.
class MapScroller {
 public:
  /// How the map shows itself to a child who comes from the hub.
  enum class Pan { EitherEndToMiddle, RightEndToLeft };

  struct Options {
    Pan pan = Pan::EitherEndToMiddle;
    float panDelay = 1;  ///< Seconds.
    float panEaseRate = 3;
    bool ignoresOtherFingers = false;  ///< Only the newest finger can spoil a tap or end the drag.
  };

  /// `map` has its anchor at its bottom-left corner.
  MapScroller(RefPtr<Node> map, const Options& options) : map_(std::move(map)), options_(options) {}

  /// Puts the map back where a game was launched from, or else starts the pan.
  void takeFirstPosition();
  /// Keeps the position for the return from a game.
  void savePosition() const;

  void onTouchBegan(const Touch& touch);
  void onTouchMoved(const Touch& touch);
  void onTouchEnded(const Touch& touch);
  void update(float seconds);

  /// Whether the finger is still near where it went down. True between touches.
  bool isTap() const { return isTap_; }

 private:
  /// The map's x with its right end in view; with the left end it is 0.
  float leftmost() const;
  /// Moves the map ("cartina") as near to `x` as it may go.
  void setNewPositionCartina(float x);
  void panTo(float x);

  RefPtr<Node> map_;
  Options options_;
  std::optional<int> touchId_;
  Vec2 touchStart_;
  bool isTap_ = true;
  bool dragging_ = false;
  float lastX_ = 0;
  float velocity_ = 0;    ///< Pixels a second, to the right.
  float edgeOffset_ = 0;  ///< Pixels by which the map must move to leave the band at its end.
};

}  // namespace fennimo
