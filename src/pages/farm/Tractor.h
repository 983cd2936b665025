#pragma once

#include <string>

#include "core/Layout.h"

namespace fennimo {

/// A tractor that crosses the background, its parent, from left to right. What it tows are its children.
class Tractor : public Sprite {
 public:
  /// From `name`.png and the wheels `name`_ruota01.png and `name`_ruota02.png. The rear one's axle lies at
  /// `rearAxle` of the tractor's width.
  Tractor(std::string name, float rearAxle) : name_(std::move(name)), rearAxle_(rearAxle) {}
  bool init() override;

  /// Adds a wheel to `vehicle`, the tractor or something that it tows, at fractions of its size.
  void addWheel(Node& vehicle, const std::string& file, Vec2 at);

  /// Stands outside the left edge.
  void park();
  /// After a second, drives in for two more and calls `arrived`.
  void driveIn(std::function<void()> arrived);
  /// After half a second, drives out to the right for two more and calls `gone`.
  void driveOff(std::function<void()> gone);
  /// Comes back close up and stops in the middle, for the celebration.
  void driveInForTheParty();
  /// Turns the wheels for good, where it is the scenery that moves.
  void keepWheelsTurning();

 private:
  ActionPtr driveTo(float fractionOfWidth) const;
  void turnWheels(float afterSeconds, int turns);

  std::string name_;
  float rearAxle_;
  Nodes wheels_;
};

}  // namespace fennimo
