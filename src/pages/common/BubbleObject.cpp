/*
 * Gives each bubble a random size, place and opacity, then lets two independent actions carry it:
 * one rises and ends in endAnim, the other wobbles without end. Whether it reaches the top or is
 * popped, the bubble leaves its parent by itself.
 */
#include "pages/common/BubbleObject.h"

#include "core/Sounds.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"

namespace fennimo {

BubbleObject::BubbleObject(Rect area, float size, const std::string& image)
    : PLOVA_TouchObject(image), area_(area), size_(size) {}

bool BubbleObject::init() {
  if (!PLOVA_TouchObject::init()) return false;
  setup();
  const float u = randomUnit();
  // The remainder is 0 to 313, so the value lies between -3.14 and about -1.05.
  par1_ = static_cast<float>(random32() % 314) / 150 - 3.14f;
  par2_ = 90 * u + 10 + static_cast<float>(random32() % 20);
  setOpacity(static_cast<int>(randomUnit() * 75 + 115));
  radius_ = par1_ / 180 * 3.14f;
  const float x = randomUnit() * area_.size.width;
  setPosition(x, randomUnit() * area_.size.height / 3);
  // The same u went into par2_, so larger bubbles tend to have a larger one. With u = 0.5 and size
  // 2 the bubble is 90 wide.
  setScale(90 * u * size_ / getContentSize().width);
  return true;
}

void BubbleObject::setup() {
  animating_ = false;
  dead_ = false;
}

void BubbleObject::moveUp() {
  if (animating_) return;
  animating_ = true;
  const Size window = winSize();
  const Size box = getBoundingBox().size;
  // A bubble wider than a fifth of the window gets no time at all, and leaves at once.
  const float rise = 5 + 5 * (1 + box.width / (-0.1f * window.width));
  runAction(sequence(easeInOut(fadeTo(randomUnit() * 0.33f, getOpacity()), 2),
                     easeInOut(moveTo(rise, {getPositionX(), window.height + box.height}), 2),
                     call([this] { endAnim(); })));

  const float amplitude = box.width * (0.05f + 0.15f * randomUnit());
  // A rise of 8 s gives swings of 1 to 2 s.
  const float halfPeriod = (0.25f * rise + 0.25f * rise * randomUnit()) * 0.5f;
  const float firstPause = randomUnit(), secondPause = randomUnit();
  const float side = random32() % 2 == 0 ? 1 : -1;
  runAction(
      repeatForever(sequence(delay(firstPause), sineInOut(moveBy(halfPeriod, {side * amplitude, 0})),
                             delay(secondPause), sineInOut(moveBy(halfPeriod, {-side * amplitude, 0})))));
}

void BubbleObject::pop() {
  if (dead_) return;
  // Set before the sound, so a second tap before the removal does nothing.
  dead_ = true;
  playSound("bubble.mp3");
  runAction(sequence(removeSelf()));
}

void BubbleObject::endAnim() {
  // Cleared first, as leaving the parent may destroy the bubble.
  animating_ = false;
  removeFromParent();
}

}  // namespace fennimo
