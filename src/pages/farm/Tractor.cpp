#include "pages/farm/Tractor.h"

#include "core/Sounds.h"

namespace fennimo {

bool Tractor::init() {
  setPicture(name_ + ".png");
  addWheel(*this, name_ + "_ruota01.png", {rearAxle_, 0.3f});
  addWheel(*this, name_ + "_ruota02.png", {0.9f, 0.05f});
  return true;
}

void Tractor::addWheel(Node& vehicle, const std::string& file, Vec2 at) {
  wheels_.push_back(addSprite(vehicle, file, vehicle.getContentSize().at(at)));
}

void Tractor::park() { setPositionX(pointInContent(*getParent(), -0.5f, 0).x); }

void Tractor::driveIn(std::function<void()> arrived) {
  runAction(sequence(delay(1), easeOut(driveTo(0.75f), 2), call(std::move(arrived))));
  turnWheels(0, 3);
  playSound("tractor.mp3");
}

void Tractor::driveOff(std::function<void()> gone) {
  runAction(sequence(delay(0.5f), soundEffect("tractor.mp3"), easeIn(driveTo(2), 2), call(std::move(gone))));
  turnWheels(0.5f, 2);
}

void Tractor::driveInForTheParty() {
  setScale(1.4f);
  setPosition(pointInContent(*getParent(), -0.5f, 0.25f));
  runAction(easeOut(driveTo(0.5f), 2));
  turnWheels(0, 2);
  playSound("tractor.mp3");
}

void Tractor::keepWheelsTurning() {
  for (const auto& wheel : wheels_) wheel->runAction(repeatForever(rotateBy(1, 360)));
}

ActionPtr Tractor::driveTo(float fractionOfWidth) const {
  return moveTo(2, {pointInContent(*getParent(), fractionOfWidth, 0).x, getPositionY()});
}

void Tractor::turnWheels(float afterSeconds, int turns) {
  // The wheels of wagons that were unhitched have lost their parents with them.
  std::erase_if(wheels_, [](const auto& wheel) { return !wheel->getParent(); });
  for (const auto& wheel : wheels_)
    wheel->runAction(sequence(delay(afterSeconds), repeat(rotateBy(1, 360), turns)));
}

}  // namespace fennimo
