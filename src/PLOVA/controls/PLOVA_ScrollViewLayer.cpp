/*
 * Lays out the items of a scrolling strip and sorts out which touches on them count as a press, a
 * hold or a tap. The selectors set by connect lead back into pressItem, holdItem and releaseItem;
 * the last two report only while currentItem_ is that item and touchExit_ is false. An item hears
 * a touch before the strip does, so currentItem_ is set when onTouchBegan opens the touch, and
 * endTouch clears it after the release.
 */
#include "PLOVA/controls/PLOVA_ScrollViewLayer.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "PLOVA/controls/PLOVA_KidsControlButton2.h"
#include "PLOVA/host/PLOVA_AudioEngine.h"

namespace fennimo {
namespace {

constexpr int kItemZOrder = 10;
constexpr int kGateTag = 9475;
/// Pixels that a resting finger may wander.
constexpr float kTremor = 3;

/// The box around `node` and its visible descendants, in its parent's space.
Rect boxWithChildren(const Node& node) {
  const Rect own = node.getBoundingBox();
  Vec2 low = own.origin, high{own.maxX(), own.maxY()};
  for (const auto& child : node.getChildren()) {
    if (!child->isVisible()) continue;
    // The child's box comes back in this node's space, so this node's transform takes it on to the
    // parent's, where `own` is.
    const Rect box = node.nodeToParent().bounds(boxWithChildren(*child));
    low = glm::min(low, box.origin);
    high = glm::max(high, {box.maxX(), box.maxY()});
  }
  return {low, {high.x - low.x, high.y - low.y}};
}

}  // namespace

float PLOVA_ScrollViewLayer::along(Vec2 v) const {
  return isVertical() ? v.y : getDirection() == ScrollDirection::Horizontal ? v.x : 0;
}

void PLOVA_ScrollViewLayer::loadObjects(Items items) {
  resetScroll();
  cleanScroll();
  images_ = std::move(items);
  std::erase(images_, nullptr);
  if (images_.empty()) return;

  const Size view = getContentSize();
  const bool inLine = getDirection() != ScrollDirection::Both;
  const float gap = distanza_.value_or(0.04f * along(view));
  const float margin = margin_ * along(view);
  // The start of the next item. In a view 1000 long with default settings the margin is 100 and
  // the gap 40, so an item 200 long covers 100 to 300 and the next starts at 340.
  float length = margin;
  for (const auto& item : images_) {
    if (inLine) {
      fit(*item);
      length += place(*item, length) + gap;
    }
    connect(item);
    getContainer()->addChild(item, kItemZOrder);
  }
  if (!inLine) return;

  // The loop leaves a gap after the last item, which gives way to the end margin: two such items
  // make 100 + 240 + 240 + 100 - 40 = 640.
  length += margin - gap;
  setScrollSize(isVertical() ? Size{view.width, length} : Size{length, view.height});
  // Puts a column's top edge at the top of the view: height 1000 and length 1600 give -600.
  setContentOffset({0, isVertical() ? view.height - length : getContentOffset().y});
  if (!deltaSound_) deltaSound_ = along(images_.front()->getBoundingBox().size) + gap;
}

void PLOVA_ScrollViewLayer::cleanScroll() {
  for (const auto& item : std::exchange(images_, {})) item->removeFromParent();
}

void PLOVA_ScrollViewLayer::fit(Item& item) const {
  const Size view = getContentSize(), box = boxWithChildren(item).size;
  if (box.isEmpty()) return;
  // A column 400 wide, an item 200 wide and a border of 0.3 give 0.7 * 400 / 200 = 1.4. The limits
  // below can only lower it.
  float factor = (1 - percBordo_) * (isVertical() ? view.width / box.width : view.height / box.height);
  if (numeroOggetti_ >= 1) factor = std::min(factor, along(view) / numeroOggetti_ / along(box));
  if (isVertical() && percObjMaxHeight_ > 0)
    factor = std::min(factor, view.width * percObjMaxHeight_ / box.height);
  // The box was measured at the present scale, so the factor multiplies that scale.
  item.setScale(item.getScale() * factor);
}

/// Anchors `item` at the middle of all that it shows and puts it `offset` along the strip. Gives its length.
float PLOVA_ScrollViewLayer::place(Item& item, float offset) const {
  const Rect whole = boxWithChildren(item), own = item.getBoundingBox();
  if (!own.size.isEmpty()) {
    // An anchor is a fraction of the item's own box: with `own` from 0 to 100 and `whole` from 0
    // to 160, the middle 80 becomes 0.8.
    item.setAnchorPoint((whole.middle() - own.origin) / own.size.at(1, 1));
  }
  const float length = along(whole.size);
  Vec2 position = getContentSize().middle();
  (isVertical() ? position.y : position.x) = offset + length / 2;
  item.setPosition(position);
  return length;
}

void PLOVA_ScrollViewLayer::connect(Item* item) {
  item->setNotPassThrough(false);  // The strip lies behind its items and must see their touches too.
  item->setSelectorPressed([this, item] { pressItem(item); });
  item->setSelectorHold([this, item] { holdItem(item); });
  item->setSelectorRelease([this, item] { releaseItem(item); });
  if (!item->getKidsControlEnabled()) return;

  item->setSelectorRelease(nullptr);
  // An item that is loaded again still carries its earlier gate.
  item->removeChildByTag(kGateTag);
  auto* gate = item->addChild(create<PLOVA_KidsControlButton2>("empty.png"), 0, kGateTag);
  if (!gate) return;
  gate->setAnchorPoint({0, 0});
  gate->setContentSize(item->getContentSize());
  gate->setNotPassThrough(false);
  gate->setSelectorRelease([this](Node* button) {
    if (auto* unlocked = dynamic_cast<Item*>(button->getParent())) released_(unlocked);
  });
}

void PLOVA_ScrollViewLayer::selectObject(int index) {
  if (index < 0 || index >= std::ssize(images_)) return;
  // Keeps the item alive if a selector replaces the list.
  const RefPtr<Item> item = images_[index];
  pressed_(item);
  released_(item);
  endTouch();
}

void PLOVA_ScrollViewLayer::pressItem(Item* item) {
  if (!heeds(item->getCurrTouchId())) return;
  // Set before the selector runs, so that a resetScroll made there still cancels the tap.
  currentItem_ = item;
  pressed_(item);
}

void PLOVA_ScrollViewLayer::holdItem(Item* item) {
  if (touchExit_ || currentItem_.get() != item) return;
  // The distance counts both axes, while onTouchMoved looks only along the strip. An item 200 long
  // allows 100 pixels.
  const float limit =
      getDirection() == ScrollDirection::Both ? kTremor : along(item->getBoundingBox().size) / 2;
  if (distance(touchStart_, touchCurrent_) > limit) return dropSelection();
  if (!held_) return;
  // Makes onTouchMoved ignore the rest of the touch, so the strip stays still under a held item.
  holdFired_ = true;
  held_(item);
}

void PLOVA_ScrollViewLayer::releaseItem(Item* item) {
  if (!touchExit_ && currentItem_.get() == item) released_(item);
}

void PLOVA_ScrollViewLayer::dropSelection() {
  const auto item = std::exchange(currentItem_, nullptr);
  // A gate reports on its own, past the checks in releaseItem, so it has to be told separately.
  if (auto* gate = item ? item->getChildByTag<PLOVA_TouchObject>(kGateTag) : nullptr)
    gate->disablePropagateEvent();
}

bool PLOVA_ScrollViewLayer::onTouchBegan(const Touch& touch) {
  if (!heeds(touch.id)) return false;
  if (!containsWorldPoint(touch.location)) {
    dropSelection();  // An item that is scrolled out of sight may have been hit.
    touchExit_ = true;
    return false;
  }
  if (!ScrollView::onTouchBegan(touch)) return false;
  holdFired_ = touchExit_ = false;
  touchStart_ = touchPrevious_ = touchCurrent_ = touch.location;
  return true;
}

void PLOVA_ScrollViewLayer::onTouchMoved(const Touch& touch) {
  if (touchExit_ || holdFired_) return;
  touchCurrent_ = touch.location;
  if (stopScrollWhenDifferentDirection_ && runsAcross(touchCurrent_ - touchPrevious_)) {
    touchExit_ = true;
  } else if (currentItem_ && std::abs(along(touchCurrent_ - touchStart_)) > 0.02f * along(getContentSize())) {
    // In a view 1000 long this takes more than 20 pixels, and scrolling starts with the next move.
    // A strip that scrolls both ways never gets here, as both sides are 0.
    dropSelection();
  } else {
    ScrollView::onTouchMoved(touch);
    touchPrevious_ = touchCurrent_;
  }
}

/// Whether `move` is within 30 degrees of a right angle to the strip.
bool PLOVA_ScrollViewLayer::runsAcross(Vec2 move) const {
  // Shorter moves are not judged. In a row, (1, 5) has length 5.1 and 1 is below 2.55, so it runs
  // across.
  return getDirection() != ScrollDirection::Both && length(move) >= kTremor &&
         std::abs(along(move)) < length(move) / 2;
}

void PLOVA_ScrollViewLayer::onTouchEnded(const Touch& touch) {
  ScrollView::onTouchEnded(touch);
  endTouch();
}

void PLOVA_ScrollViewLayer::onTouchCancelled(const Touch& touch) {
  ScrollView::onTouchCancelled(touch);
  endTouch();
}

void PLOVA_ScrollViewLayer::endTouch() {
  currentItem_ = nullptr;
  touchExit_ = true;
}

void PLOVA_ScrollViewLayer::scrollViewDidScroll() {
  const float offset = along(getContentOffset());
  scrolledSinceTick_ += static_cast<int>(std::abs(offset - lastOffset_));
  lastOffset_ = static_cast<int>(offset);
  if (!enableSound_ || !deltaSound_ || scrolledSinceTick_ <= *deltaSound_) return;
  PLOVA_AudioEngine::sharedInstance().playEffect("pong.mp3");
  scrolledSinceTick_ = 0;
}

}  // namespace fennimo
