#pragma once

#include "pages/common/LanePool.h"
#include "templates/TrovaBasePage.h"

namespace fennimo {

/// Which way the pictures of the fish face. A fish is mirrored while it swims the other way.
enum class FishFacing { Left, Right };

/// The fish of a find page, which cross the window from side to side for good with a slow wiggle, each on a
/// lane of the background. The lanes lie from 10 % to 90 % of its height, as many as the round has fish, and
/// are shared out among the crossings.
class FishCrossing {
 public:
  FishCrossing(const TrovaBasePage& page, FishFacing facing) : page_(page), facing_(facing) {}

  /// Sends `fish`, a child of the background, across the window in 8 to 16 s, from just outside one side to
  /// just outside the other, and again at the end of each crossing. It shows at the start of each.
  void startFish(Sprite& fish);
  /// The same after `seconds`. The wait is the fish's own, so that it goes with the fish.
  void startFishAfter(Sprite& fish, float seconds);

  /// Whether `fish` is on its way to the right.
  bool swimsRight(const Sprite& fish) const { return fish.isFlippedX() == (facing_ == FishFacing::Left); }
  const LanePool& getLanes() const { return lanes_; }

 private:
  const TrovaBasePage& page_;
  FishFacing facing_;
  LanePool lanes_;
};

}  // namespace fennimo
