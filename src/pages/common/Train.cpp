/*
 * Drives a vehicle across its parent and rolls a list of wheels that may sit on the train or on
 * its wagons. Driving and rolling are separate calls, so the caller has to match their times.
 */
#include "pages/common/Train.h"

namespace fennimo {

bool Train::init() {
  if (!picture_.empty()) setPicture(picture_);
  return true;
}

Sprite* Train::addWheel(Node& vehicle, const std::string& file, Vec2 at) {
  Sprite* wheel = addSprite(vehicle, file, vehicle.getContentSize().at(at));
  wheels_.push_back(wheel);
  return wheel;
}

void Train::standAt(float fractionOfWidth) {
  // Needs a parent, as does `driveTo`: the fraction is measured on the parent's content.
  setPositionX(pointInContent(*getParent(), fractionOfWidth, 0).x);
}

ActionPtr Train::driveTo(float fractionOfWidth, float seconds) const {
  return moveTo(seconds, {pointInContent(*getParent(), fractionOfWidth, 0).x, getPositionY()});
}

void Train::turnWheels(int turns, float afterSeconds) {
  // Passes a maker of actions, not one action, because every wheel has to run an instance of its
  // own.
  turnWheels([&] { return sequence(delay(afterSeconds), repeat(rotateBy(1, turn_), turns)); });
}

void Train::turnWheels(const std::function<ActionPtr()>& turning) {
  // The wheels of wagons that were unhitched have lost their parents with them.
  std::erase_if(wheels_, [](const auto& wheel) { return !wheel->getParent(); });
  for (const auto& wheel : wheels_) wheel->runAction(turning());
}

void Train::keepWheelsTurning() {
  turnWheels([this] { return repeatForever(rotateBy(1, turn_)); });
}

}  // namespace fennimo
