/*
 * Builds a tractor on two wheels and moves it in and out of its parent, pairing each drive with
 * turning wheels and an engine sound.
 */
#include "pages/farm/Tractor.h"

#include "core/Sounds.h"

namespace fennimo {

bool Tractor::init() {
  Train::init();
  addWheel(*this, name_ + "_ruota01.png", {rearAxle_, 0.3f});
  addWheel(*this, name_ + "_ruota02.png", {0.9f, 0.05f});
  return true;
}

void Tractor::park() { standAt(-0.5f); }

void Tractor::driveIn(std::function<void()> arrived) {
  runAction(sequence(delay(1), easeOut(driveTo(0.75f), 2), call(std::move(arrived))));
  turnWheels(3);
  playSound("tractor.mp3");
}

void Tractor::driveOff(std::function<void()> gone) {
  runAction(sequence(delay(0.5f), soundEffect("tractor.mp3"), easeIn(driveTo(2), 2), call(std::move(gone))));
  // The second argument matches the half-second wait above, so wheels and tractor start together.
  turnWheels(2, 0.5f);
}

void Tractor::driveInForTheParty() {
  setScale(1.4f);
  // Placed relative to the parent, so the tractor must already have one.
  setPosition(pointInContent(*getParent(), -0.5f, 0.25f));
  runAction(easeOut(driveTo(0.5f), 2));
  turnWheels(2);
  playSound("tractor.mp3");
}

}  // namespace fennimo
