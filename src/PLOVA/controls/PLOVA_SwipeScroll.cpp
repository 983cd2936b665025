/*
 * Moves a row of slots by finger, swipe or timer and brings one to the middle of the area. Slides
 * go through moveSlot, which shifts all slots by the same distance and schedules moveSlotsEnded to
 * report a changed slot. Frame by frame, update adjusts currentIndex_ to the row's position and,
 * in an endless row, takes slots from one end to the other. A touch stops slides and the timer;
 * its end centres the nearest slot unless didSwipe has chosen a target.
 */
#include "PLOVA/controls/PLOVA_SwipeScroll.h"

#include <algorithm>
#include <cmath>

#include "PLOVA/controls/SwipeGestureRecognizer.h"

namespace fennimo {
namespace {

constexpr int kAutoMoveTag = 100;
constexpr int kSlotMoveTag = 101;
constexpr int kReportTag = 102;
constexpr float kSnapSeconds = 0.2f;

}  // namespace

PLOVA_SwipeScroll::PLOVA_SwipeScroll(Size area, float spacing, Slots slots, bool endless, bool autoMove)
    : slots_(std::move(slots)), spacing_(spacing), endless_(endless), autoMove_(autoMove) {
  setContentSize(area);
}

bool PLOVA_SwipeScroll::init() {
  Vec2 middle = getContentSize().middle();
  for (int id = 0; id < std::ssize(slots_); ++id) {
    PLOVA_TouchObject* slot = addChild(slots_[id], 0, id);
    if (!slot) continue;
    slot->setNotPassThrough(false);
    slot->setSelectorPressed(callback(this, &PLOVA_SwipeScroll::pressedSlot));
    slot->setSelectorRelease(callback(this, &PLOVA_SwipeScroll::releaseSlot));
    const Rect box = slot->getBoundingBox();
    // Puts the middle of the slot's box on the target, whatever its anchor. In an area 1000 wide,
    // slots 300 wide with spacing 20 are centred at 500, 820 and 1140.
    slot->setPosition(slot->getPosition() + middle - box.middle());
    middle.x += box.size.width + spacing_;
  }
  // Only now, as ids are places in the full list.
  std::erase(slots_, nullptr);

  addChild(create<SwipeGestureRecognizer>(SwipeGesture::kRight | SwipeGesture::kLeft,
                                          callback(this, &PLOVA_SwipeScroll::didSwipe)));
  listenForTouches({.swallow = false});
  if (autoMove_) runAfter(3, callback(this, &PLOVA_SwipeScroll::startAutoMove), kAutoMoveTag);
  scheduleUpdate();
  return true;
}

void PLOVA_SwipeScroll::setCurrentSlot(int id, float seconds) {
  // wrapAround reorders slots_, so an id cannot serve as an index.
  const auto slot = std::ranges::find(slots_, id, &Node::getTag);
  if (slot == slots_.end()) return;
  currentIndex_ = static_cast<int>(slot - slots_.begin());
  moveSlot(wayToMiddle(**slot), seconds);
}

int PLOVA_SwipeScroll::getCurrentSlotId() const {
  return slots_.empty() ? -1 : slots_[currentIndex_]->getTag();
}

float PLOVA_SwipeScroll::wayToMiddle(const Node& slot) const {
  return getContentSize().width / 2 - slot.getBoundingBox().middle().x;
}

void PLOVA_SwipeScroll::update(float) {
  if (slots_.empty()) return;
  // The current slot gives way to its neighbour once its middle has left the area.
  const float way = wayToMiddle(*slots_[currentIndex_]);
  // In an area 1000 wide, a middle at -10 gives 510: the slot has gone out on the left, so its
  // right neighbour takes over.
  if (std::abs(way) > getContentSize().width / 2) {
    currentIndex_ = std::clamp<int>(currentIndex_ + (way > 0 ? 1 : -1), 0, slots_.size() - 1);
  }
  if (endless_ && slots_.size() >= 2) wrapAround();
}

void PLOVA_SwipeScroll::wrapAround() {
  const float pitch = slots_[1]->getPositionX() - slots_[0]->getPositionX();
  if (currentIndex_ == std::ssize(slots_) - 1) {
    slots_.front()->setPositionX(slots_.back()->getPositionX() + pitch);
    // The current slot stays the same but moves one place down: with 5 slots, index 4 becomes 3.
    std::ranges::rotate(slots_, slots_.begin() + 1);
    --currentIndex_;
  } else if (currentIndex_ == 0) {
    slots_.back()->setPositionX(slots_.front()->getPositionX() - pitch);
    std::ranges::rotate(slots_, slots_.end() - 1);
    ++currentIndex_;
  }
}

bool PLOVA_SwipeScroll::onTouchBegan(const Touch& touch) {
  if (!enabled_ || touchActive_ || slots_.empty() || !containsWorldPoint(touch.location)) return false;
  touchActive_ = true;
  hasMoved_ = handledSwipe_ = false;
  stopSlots();
  stopAllActionsByTag(kAutoMoveTag);
  return true;
}

void PLOVA_SwipeScroll::onTouchMoved(const Touch& touch) {
  // After a swipe the row is already sliding to its target, and a drag would add to that.
  if (!enabled_ || handledSwipe_) return;
  const float travelled = std::trunc(std::abs(touch.location.x - touch.startLocation.x));
  if (pressedSlot_ && travelled > 0.1f * getContentSize().width) {
    // Clearing both stops the tap: releaseSlot needs pressedSlot_, and the slot's hold report
    // needs its pressed state.
    std::exchange(pressedSlot_, nullptr)->setIsPressed(false);
    hasMoved_ = true;
  }
  for (const auto& slot : slots_) slot->setPositionX(slot->getPositionX() + touch.delta().x);
}

void PLOVA_SwipeScroll::onTouchEnded(const Touch&) {
  touchActive_ = hasMoved_ = false;
  pressedSlot_ = nullptr;
  if (!handledSwipe_) centerSlot();
  if (autoMove_) startAutoMove();
}

void PLOVA_SwipeScroll::releaseSlot(PLOVA_TouchObject* slot) {
  if (pressedSlot_) released_(slot);
}

void PLOVA_SwipeScroll::didSwipe(const SwipeGesture& swipe) {
  if (!enabled_) return;
  hasMoved_ = true;
  pressedSlot_ = nullptr;
  const int target = currentIndex_ + (swipe.direction == SwipeGesture::kLeft ? 1 : -1);
  // With no neighbour handledSwipe_ stays false, so onTouchEnded brings the row back to the
  // middle.
  if (target < 0 || target >= std::ssize(slots_)) return;
  handledSwipe_ = true;
  moveSlot(wayToMiddle(*slots_[target]), kSnapSeconds);
}

void PLOVA_SwipeScroll::centerSlot() {
  // There is a slot to find, since onTouchBegan refuses touches on an empty row.
  const auto nearest = std::ranges::min_element(
      slots_, {}, [this](const auto& slot) { return std::trunc(std::abs(wayToMiddle(*slot))); });
  moveSlot(wayToMiddle(**nearest), kSnapSeconds);
}

void PLOVA_SwipeScroll::moveSlot(float dx, float seconds) {
  stopSlots();
  for (const auto& slot : slots_) {
    if (seconds > 0) {
      slot->runAction(sineInOut(moveBy(seconds, {dx, 0})), kSlotMoveTag);
    } else {
      slot->setPositionX(slot->getPositionX() + dx);
    }
  }
  // A new move replaces the pending report, so a chain of quick moves reports once.
  stopActionByTag(kReportTag);
  runAfter(seconds + 0.1f, callback(this, &PLOVA_SwipeScroll::moveSlotsEnded), kReportTag);
}

void PLOVA_SwipeScroll::moveSlotsEnded() {
  const int id = getCurrentSlotId();
  if (std::exchange(lastReportedId_, id) != id) slotChanged_(slots_[currentIndex_]);
}

void PLOVA_SwipeScroll::stopSlots() {
  for (const auto& slot : slots_) slot->stopActionByTag(kSlotMoveTag);
}

void PLOVA_SwipeScroll::startAutoMove() {
  runAction(repeatForever(sequence(delay(4), call([this] { animateSlot(); }))), kAutoMoveTag);
}

void PLOVA_SwipeScroll::animateSlot() {
  // From the last of 5 slots, (4 + 1) % 5 = 0 takes a row that is not endless back to its first.
  if (!slots_.empty()) moveSlot(wayToMiddle(*slots_[(currentIndex_ + 1) % slots_.size()]), 1);
}

}  // namespace fennimo
