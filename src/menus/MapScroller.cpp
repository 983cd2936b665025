#include "menus/MapScroller.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "PLOVA/host/StoreKeys.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"

namespace fennimo {
namespace {

/// The band at each end, in the map's units, that shows only while a finger pulls it into view.
constexpr float kMargin = 50;
/// The share of the way out of the band that one frame covers.
constexpr float kSpring = 6 / (kMargin * std::numbers::sqrt2_v<float>);
/// The share of its speed that a gliding map keeps from frame to frame.
constexpr float kGlide = 0.9f;
constexpr float kTopSpeed = 1500;
/// How far a tapping finger may travel, as a fraction of the screen's height.
constexpr float kTapReach = 0.03f;
constexpr float kPanSeconds = 2;

}  // namespace

void MapScroller::takeFirstPosition() {
  if (store().get(keys::kMapExist)) return setNewPositionCartina(store().get(keys::kMapPosX));

  const bool toMiddle = options_.pan == Pan::EitherEndToMiddle;
  setNewPositionCartina(toMiddle && randomBool() ? 0 : leftmost());
  map_->runAfter(options_.panDelay, [this, goal = toMiddle ? leftmost() / 2 : 0] { panTo(goal); });
}

void MapScroller::panTo(float x) {
  // Not a move: that would add up with the spring, and could push the map off the screen.
  const auto step = [from = map_->getPositionX(), x](Node& map, float progress) {
    map.setPositionX(std::lerp(from, x, progress));
  };
  map_->runAction(easeInOut(tween(kPanSeconds, step), options_.panEaseRate));
}

void MapScroller::savePosition() const {
  store().set(keys::kMapExist, true);
  store().set(keys::kMapPosX, map_->getPositionX());
  store().flush();
}

void MapScroller::onTouchBegan(const Touch& touch) {
  touchId_ = touch.id;
  touchStart_ = touch.location;
  dragging_ = true;
  lastX_ = map_->getPositionX();
}

void MapScroller::onTouchMoved(const Touch& touch) {
  if (options_.ignoresOtherFingers && touchId_ != touch.id) return;
  isTap_ = distance(touchStart_, touch.location) < kTapReach * winSize().height;
  if (!touchId_) touchId_ = touch.id;  // The followed finger has lifted, and this one takes over.
  if (touchId_ == touch.id) setNewPositionCartina(map_->getPositionX() + touch.delta().x);
}

void MapScroller::onTouchEnded(const Touch& touch) {
  if (options_.ignoresOtherFingers && touchId_ != touch.id) return;
  if (touchId_ == touch.id) touchId_.reset();
  isTap_ = true;
  dragging_ = false;
}

void MapScroller::update(float seconds) {
  if (seconds <= 0) return;
  const float x = map_->getPositionX();
  if (dragging_) {
    velocity_ = (x - lastX_) / seconds;
    lastX_ = x;
    return;
  }
  const float velocity = std::clamp(velocity_, -kTopSpeed, kTopSpeed);
  velocity_ = kGlide * velocity;
  setNewPositionCartina(x + seconds * velocity + kSpring * edgeOffset_);
}

float MapScroller::leftmost() const {
  return std::min(0.f, winSize().width - map_->getBoundingBox().size.width);
}

void MapScroller::setNewPositionCartina(float x) {
  const float margin = kMargin * map_->getScale();
  x = std::clamp(x, leftmost(), 0.f);
  edgeOffset_ = x > -margin ? -margin - x : std::max(0.f, leftmost() + margin - x);
  map_->setPositionX(x);
}

}  // namespace fennimo
