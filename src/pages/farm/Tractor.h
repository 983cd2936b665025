#pragma once

#include <string>

#include "pages/common/Train.h"

namespace fennimo {

/// A tractor that crosses the background, its parent, from left to right. What it tows are its children.
class Tractor : public Train {
 public:
  /// From `name`.png and the wheels `name`_ruota01.png and `name`_ruota02.png. The rear one's axle lies at
  /// `rearAxle` of the tractor's width.
  Tractor(std::string name, float rearAxle)
      : Train(name + ".png"), name_(std::move(name)), rearAxle_(rearAxle) {}
  bool init() override;

  /// Stands outside the left edge.
  void park();
  /// After a second, drives in for two more and calls `arrived`.
  void driveIn(std::function<void()> arrived);
  /// After half a second, drives out to the right for two more and calls `gone`.
  void driveOff(std::function<void()> gone);
  /// Comes back close up and stops in the middle, for the celebration.
  void driveInForTheParty();

 private:
  std::string name_;
  float rearAxle_;
};

}  // namespace fennimo
