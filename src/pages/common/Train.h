#pragma once

#include <functional>
#include <string>

#include "core/Layout.h"

namespace fennimo {

/// A vehicle that crosses its parent, the background, on wheels that turn while it drives. What it carries or
/// tows are its children. Its road is its y, which it keeps.
class Train : public Sprite {
 public:
  /// Which way its wheels roll: on a train that drives to the right they turn clockwise.
  enum class Rolling { Rightward, Leftward };

  /// Without a picture it is an empty node, all of whose looks are what it carries.
  explicit Train(std::string picture = {}, Rolling rolling = Rolling::Rightward)
      : picture_(std::move(picture)), turn_(rolling == Rolling::Rightward ? 360 : -360) {}
  bool init() override;

  /// Adds a wheel to `vehicle`, the train or something that it tows, at fractions of its size.
  Sprite* addWheel(Node& vehicle, const std::string& file, Vec2 at);

  /// Stands at a fraction of its parent's width.
  void standAt(float fractionOfWidth);
  /// A drive of `seconds` to a fraction of its parent's width, for the page to ease and sequence.
  ActionPtr driveTo(float fractionOfWidth, float seconds = 2) const;

  /// Each wheel turns `turns` times, a turn a second, after `afterSeconds`.
  void turnWheels(int turns, float afterSeconds = 0);
  /// Each wheel runs a turning of its own from `turning`.
  void turnWheels(const std::function<ActionPtr()>& turning);
  /// The wheels turn for good, where it is the scenery that moves.
  void keepWheelsTurning();

 private:
  std::string picture_;
  /// Degrees a turn.
  float turn_;
  Nodes wheels_;
};

}  // namespace fennimo
