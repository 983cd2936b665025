/*
 * Shows an animated skeleton and turns touches on it into press, release and cancel calls.
 * onTouchBegan claims a finger by storing its id in currTouchId_; the other touch methods ignore
 * other ids, and forgetTouch frees the node for the next one. Hit tests go through
 * skeletonContainsTouch, which uses either the box around the skeleton or the slot outlines, the
 * latter by winding number.
 */
#include "PLOVA/controls/PLOVA_SkeletonNode.h"

#include <algorithm>
#include <vector>

#include "skeleton/Extent.h"

namespace fennimo {
namespace {

/// 1 when `p` is left of the line from `a` to `b`, -1 when right, and 0 when the cross product is below 1.
int isPointLeft(Vec2 a, Vec2 b, Vec2 p) {
  const float cross = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
  // With `a` at (0, 0), `b` at (0, 10) and `p` at (-1, 5) the cross product is 10, which gives 1.
  return (cross >= 1) - (cross <= -1);
}

/// By the number of times that the outline winds around the point.
bool polygonContainsPoint(const std::vector<Vec2>& polygon, Vec2 point) {
  int winding = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i];
    const Vec2 b = polygon[(i + 1) % polygon.size()];
    // Taking the lower end in and the upper end out counts a corner shared by two rising edges
    // once and skips level edges.
    if (a.y <= point.y && b.y > point.y && isPointLeft(a, b, point) > 0) ++winding;
    if (a.y > point.y && b.y <= point.y && isPointLeft(a, b, point) < 0) --winding;
  }
  return winding != 0;
}

}  // namespace

PLOVA_SkeletonNode::PLOVA_SkeletonNode(std::string skeletonFile, std::string atlasFile, bool touchFree)
    : skeleton_(create<skeleton::AnimationNode>(std::move(skeletonFile), std::move(atlasFile))),
      touchFree_(touchFree) {}

PLOVA_SkeletonNode::PLOVA_SkeletonNode(const std::string& name)
    : PLOVA_SkeletonNode(name + ".skel", name + ".atlas") {}

bool PLOVA_SkeletonNode::init() {
  setCascadeOpacityEnabled(true);
  // Setting up the node fails here if the skeleton could not be added.
  return addChild(skeleton_) != nullptr;
}

bool PLOVA_SkeletonNode::skeletonContainsTouch(const Touch& touch) const {
  if (!isVisible()) return false;
  const Vec2 point = convertToNodeSpace(touch.location);
  if (!checkSingleSlots_) return skeleton_->getBoundingBox().contains(point);
  return std::ranges::any_of(skeleton_->slotNames(),
                             [&](std::string_view slot) { return slotContainsPoint(slot, point); });
}

bool PLOVA_SkeletonNode::slotContainsPoint(std::string_view slot, Vec2 point) const {
  // Through the skeleton's own transform, so that a mirrored one is hit where it is seen.
  std::vector<Vec2> outline = skeleton_->slotOutline(slot);
  const Affine toNode = skeleton_->nodeToParent();
  for (Vec2& corner : outline) corner = toNode * corner;
  return polygonContainsPoint(outline, point);
}

Rect PLOVA_SkeletonNode::slotBoundingBox(std::string_view slot) const {
  const Vec2 scale(getScaleX(), getScaleY());
  skeleton::Extent extent;
  // Position (100, 50), scale 2 and point (10, 5) give (120, 60).
  for (const Vec2& point : skeleton_->slotPoints(slot)) extent.include(getPosition() + point * scale);
  return extent.rect();
}

void PLOVA_SkeletonNode::onEnter() {
  if (!touchFree_) listenForTouches({.swallow = notPassThrough_});
  scheduleUpdate();
  Node::onEnter();
}

bool PLOVA_SkeletonNode::onTouchBegan(const Touch& touch) {
  if (currTouchId_ != kNoTouch || !enabled_ || !skeletonContainsTouch(touch)) return false;
  currTouchId_ = touch.id;
  pressed_(this);
  eventPressedInternal(touch);
  isPressed_ = true;
  return true;
}

void PLOVA_SkeletonNode::onTouchMoved(const Touch& touch) {
  // Coming back does not set it again, yet a release is still reported if the finger lifts inside.
  if (touch.id == currTouchId_ && !skeletonContainsTouch(touch)) isPressed_ = false;
}

void PLOVA_SkeletonNode::onTouchEnded(const Touch& touch) {
  if (touch.id != currTouchId_) return;
  if (disableCheckTouchInside_ || skeletonContainsTouch(touch)) released_(this);
  eventReleasedInternal(touch);
  // Comes after the handlers, which can thus still read getIsPressed for this touch.
  forgetTouch();
}

void PLOVA_SkeletonNode::onTouchCancelled(const Touch& touch) {
  if (touch.id != currTouchId_) return;
  cancelled_(this);
  eventCancelledInternal(touch);
  forgetTouch();
}

void PLOVA_SkeletonNode::forgetTouch() {
  isPressed_ = false;
  currTouchId_ = kNoTouch;
}

}  // namespace fennimo
