/*
 * Each crossing ends by calling `startFish` again, which draws a new side, lane and speed.
 */
#include "pages/common/FishCrossing.h"

namespace fennimo {

void FishCrossing::startFish(Sprite& fish) {
  fish.stopAllActions();
  // The wiggle is cut off in mid-swing, so its leftover slant has to be cleared.
  fish.setSkew({0, 0});

  const Node& sea = *page_.getSfondo();
  const float height = sea.getContentSize().height;
  const float spacing = 0.9f * height / static_cast<float>(page_.getAssObjectListB().size());
  const float width = fish.getWorldBoundingBox().size.width, screen = page_.getScreenSize().width;
  const bool right = random32() % 2 == 0;
  // The fish lives in the background's space, so the window's edges are converted into it.
  const auto seaX = [&](float screenX) { return sea.convertToNodeSpace({screenX, 0}).x; };
  const float from = seaX(right ? -width : screen + width), to = seaX(right ? screen + width : -width);
  // Left-facing and swimming right compares true with true, right-facing and swimming left false
  // with false: both are flipped.
  fish.setFlippedX(right == (facing_ == FishFacing::Left));

  const float lane = lanes_.take(0.1f * height, 0.9f * height, spacing);
  fish.setVisible(true);
  fish.setPosition(from, lane);
  fish.runAction(sequence(moveTo(randomBetween(8, 16), {to, lane}),
                          callWithNode([this](Node& node) { startFish(static_cast<Sprite&>(node)); })));
  // Thirty wiggles last 60 s, longer than the slowest crossing of 16 s.
  fish.runAction(repeat(sequence(skewBy(1, -4, -4), skewBy(1, 4, 4)), 30));
}

void FishCrossing::startFishAfter(Sprite& fish, float seconds) {
  fish.runAction(
      sequence(delay(seconds), callWithNode([this](Node& node) { startFish(static_cast<Sprite&>(node)); })));
}

}  // namespace fennimo
