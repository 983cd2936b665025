/*
 * Turns the touches on a picture into press, hold, release and cancel calls. onTouchBegan takes on
 * one finger through currTouchId_, and a lift, a cancel or leaving dispatch ends in resetTouch.
 * propagate_ decides whether the end is reported: once it is false, a lift runs as a cancel and
 * only the subclass's hook hears of it.
 */
#include "PLOVA/controls/PLOVA_TouchObject.h"

#include "PLOVA/host/PLOVA_NotifyResponse.h"
#include "engine/scene/RenderTexture.h"

namespace fennimo {
namespace {

constexpr int kHoldTag = 1034;
constexpr int kNoTouch = -1;

}  // namespace

void PLOVA_TouchObject::onEnter() {
  if (disableDispatcher_) {
    stopListeningForTouches();
  } else {
    listenForTouches({.swallow = notPassThrough_, .priority = priorityTouch_});
  }
  modalOpened_ =
      subscribe(kNotifyDisablePropagateEvent, callback(this, &PLOVA_TouchObject::disablePropagateEvent));
  Sprite::onEnter();
}

void PLOVA_TouchObject::setSelectorHold(Handler handler, float seconds) {
  held_ = std::move(handler);
  holdSeconds_ = seconds;
}

void PLOVA_TouchObject::addToDispatcher() {
  disableDispatcher_ = false;
  listenForTouches({.swallow = notPassThrough_});
}

void PLOVA_TouchObject::removeFromDispatcher() {
  disableDispatcher_ = true;
  for (std::vector<Node*> nodes{this}; !nodes.empty();) {
    Node* node = nodes.back();
    nodes.pop_back();
    node->stopListeningForTouches();
    // It will not hear the end of the touch that it follows.
    if (auto* object = dynamic_cast<PLOVA_TouchObject*>(node)) object->abandonTouch();
    for (const auto& child : node->getChildren()) nodes.push_back(child);
  }
}

void PLOVA_TouchObject::updatePriorityTouch(int priority) {
  priorityTouch_ = priority;
  if (isListeningForTouches()) listenForTouches({.swallow = notPassThrough_, .priority = priority});
}

bool PLOVA_TouchObject::containsTouchLocation(Vec2 world) {
  const bool inside = containsWorldPoint(world);
  // Kept apart from the result: an empty pixel bars a new touch, but moves and lifts are tested
  // against the rectangle alone.
  lastTouchOnAlphaChannel_ =
      inside && discardTouchOnAlphaChannel_ && getColorForPoint(convertToNodeSpace(world)) == kTransparent;
  return inside;
}

Color PLOVA_TouchObject::getColorForPoint(Vec2 local) {
  const auto parentToNode = nodeToParent().inverse();
  const auto pixel = create<RenderTexture>(Size{1, 1});
  if (!parentToNode || !pixel) return kTransparent;
  // Shifts the asked point onto the single pixel and undoes the object's placement in its parent.
  // An object scaled to 0 has no inverse and counts as transparent.
  pixel->paint(*this, Affine{.origin = -local} * *parentToNode);
  return pixel->toImage().at(0, 0);
}

bool PLOVA_TouchObject::onTouchBegan(const Touch& touch) {
  if (!isVisible()) return false;
  const bool inside = containsTouchLocation(touch.location);
  if (currTouchId_ != kNoTouch) return false;
  // Set after the check for a touch in progress, so a second finger cannot bring back a report
  // that was withdrawn.
  propagate_ = true;
  if (!inside || lastTouchOnAlphaChannel_) return false;
  if (!enabled_) {
    propagate_ = false;
    return notPassThrough_;
  }

  // Set first, because handlers such as the strip's pressItem read it.
  currTouchId_ = touch.id;
  pressed_(this);
  eventPressedInternal(touch);
  if (currTouchId_ != touch.id) {  // The selector has taken the object out of dispatch.
    // abandonTouch skipped this hook, as looksPressed_ was not set yet, so the look from
    // eventPressedInternal is undone here.
    eventCancelledInternal(touch);
    return true;
  }
  if (held_ && !hasAction(kHoldTag)) {
    const auto reportHold = [this] {
      // A finger that has left the object no longer counts, even if it came back.
      if (isPressed_) held_(this);
    };
    runAfter(holdSeconds_, reportHold, kHoldTag);
  }
  isPressed_ = looksPressed_ = true;
  return true;
}

void PLOVA_TouchObject::onTouchMoved(const Touch& touch) {
  if (touch.id == currTouchId_ && !containsTouchLocation(touch.location)) isPressed_ = false;
}

void PLOVA_TouchObject::onTouchEnded(const Touch& touch) {
  if (touch.id != currTouchId_) return;
  if (!propagate_) return onTouchCancelled(touch);
  if (containsTouchLocation(touch.location) || disableCheckTouchInside_) released_(this);
  eventReleasedInternal(touch);
  resetTouch();
}

void PLOVA_TouchObject::onTouchCancelled(const Touch& touch) {
  if (touch.id != currTouchId_) return;
  if (propagate_) cancelled_(this);
  eventCancelledInternal(touch);
  resetTouch();
}

void PLOVA_TouchObject::abandonTouch() {
  if (looksPressed_) eventCancelledInternal({.id = currTouchId_});
  resetTouch();
}

void PLOVA_TouchObject::resetTouch() {
  currTouchId_ = kNoTouch;
  isPressed_ = looksPressed_ = false;
  if (hasAction(kHoldTag)) stopActionByTag(kHoldTag);
}

}  // namespace fennimo
