/*
 * Moves a container with one finger, then lets it glide, slow down and spring back to its ends.
 * Moves of the finger shift the container at once and add up in `dragged_`; a timer that runs each
 * frame turns that sum into a speed while the finger is down, and moves the container by it
 * afterwards. The timer starts with a touch and stops itself at rest. Each shift goes through
 * `moveContainer`, so that a subclass hears of it.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/widgets/Shown.h"

namespace engine {
namespace {

constexpr std::string_view kGlideTimer = "ScrollView.glide";
constexpr float kDragThreshold = 7;  ///< Pixels that a finger may wobble without scrolling.
constexpr float kOverdrag = 0.35f;   ///< How much of a drag counts beyond the ends.
// Each of these applies once a frame.
constexpr float kFriction = 0.95f;
constexpr float kFrictionBeyondEnds = 0.5f;
constexpr float kSpringBack = 0.25f;
constexpr float kStill = 0.5f;  ///< Pixels.

/// 1 along the axes that scroll, 0 along the other.
Vec2 axesOf(ScrollDirection direction) {
  return {direction != ScrollDirection::Vertical, direction != ScrollDirection::Horizontal};
}

}  // namespace

ScrollView::ScrollView(Size viewSize, ScrollDirection direction)
    : direction_(direction), container_(create<Node>()) {
  setContentSize(viewSize);
  setScrollSize(viewSize);
  addChild(container_);
  listenForTouches();
}

void ScrollView::setContentOffset(Vec2 offset) {
  velocity_ = {};
  // While a finger is down the timer must stay: it measures the speed, and without it nothing
  // would glide or spring back after the release.
  if (touchId_ < 0) unschedule(kGlideTimer);
  moveContainer(offset);
}

void ScrollView::setTouchEnabled(bool enabled) {
  if (enabled) return listenForTouches();
  stopListeningForTouches();
  // A drag under way ends as if the finger had been lifted, so the container still glides to rest.
  letGo();
}

bool ScrollView::onTouchBegan(const Touch& touch) {
  // A second finger is refused until the first has gone.
  if (touchId_ >= 0 || !isShown(*this) || !containsWorldPoint(touch.location)) return false;
  touchId_ = touch.id;
  dragging_ = false;
  lastPoint_ = convertToNodeSpace(touch.location);
  dragged_ = velocity_ = {};
  schedule(kGlideTimer, 0, [this] { glide(); });
  return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
  if (touch.id != touchId_) return;
  const Vec2 point = convertToNodeSpace(touch.location);
  Vec2 step = (point - lastPoint_) * axesOf(direction_);
  // `lastPoint_` stays put until the threshold is passed, so slow moves add up: 4 pixels and then
  // 4 more make a step of 8, which then counts in full. Movement across the scrolling direction
  // has already been zeroed.
  if (!dragging_ && length(step) < kDragThreshold) return;
  dragging_ = true;
  lastPoint_ = point;
  const Vec2 offset = getContentOffset(), rest = restingOffset();
  for (const int axis : {0, 1}) {
    // Judged by the offset before the step: once beyond an end, a drag of 20 pixels moves the
    // container 7, but the step that crosses the end counts whole.
    if (offset[axis] != rest[axis]) step[axis] *= kOverdrag;
  }
  dragged_ += step;
  moveContainer(offset + step);
}

void ScrollView::onTouchEnded(const Touch& touch) {
  if (touch.id == touchId_) letGo();
}

void ScrollView::onTouchCancelled(const Touch& touch) {
  if (touch.id != touchId_) return;
  letGo();
  // Has to follow `letGo`, which may set a speed; the timer is then left with only the spring
  // back.
  velocity_ = {};
}

void ScrollView::visit(Renderer& renderer, const Affine& parentToWorld) {
  if (!isVisible()) return;
  const Rect view = (parentToWorld * nodeToParent()).bounds({{}, getContentSize()});
  renderer.clipToRect(view, [&] { Node::visit(renderer, parentToWorld); });
}

void ScrollView::moveContainer(Vec2 offset) {
  container_->setPosition(offset);
  scrollViewDidScroll();
}

Vec2 ScrollView::restingOffset() const {
  // Content smaller than the view rests at the left and at the top.
  const Vec2 spare = getContentSize().at(1, 1) - getScrollSize().at(1, 1);
  Vec2 offset = getContentOffset();
  // In a view of 300, content of 1000 gives a spare of -700 and offsets from -700 to 0. Content of
  // 200 gives a spare of 100, and then the outer call decides: x becomes 0, the left, and y
  // becomes 100, the top. Swapping the order of the calls would change that.
  if (direction_ != ScrollDirection::Vertical) offset.x = std::min(std::max(offset.x, spare.x), 0.f);
  if (direction_ != ScrollDirection::Horizontal) offset.y = std::max(std::min(offset.y, 0.f), spare.y);
  return offset;
}

void ScrollView::letGo() {
  touchId_ = -1;
  // A quick flick can end before the timer has seen it: 30 pixels moved since the last frame then
  // count as the speed, instead of 0.
  if (length(dragged_) > length(velocity_)) velocity_ = dragged_;
  dragged_ = {};
}

void ScrollView::glide() {
  if (touchId_ >= 0) {
    // Averaged, because a finger's moves do not arrive one to a frame.
    velocity_ = (velocity_ + dragged_) / 2.f;
    dragged_ = {};
    return;
  }
  const Vec2 offset = getContentOffset(), rest = restingOffset();
  // The spring covers a quarter of the remaining distance each time and would never quite arrive,
  // so the last half pixel is taken in one jump and the timer ends.
  if (length(velocity_) < kStill && distance(offset, rest) < kStill) {
    unschedule(kGlideTimer);
    if (offset != rest) moveContainer(rest);
    return;
  }
  for (const int axis : {0, 1})
    velocity_[axis] *= offset[axis] == rest[axis] ? kFriction : kFrictionBeyondEnds;
  // From 40 pixels beyond an end and without speed, this goes back 10, then 7.5, and so on.
  moveContainer(offset + velocity_ + (rest - offset) * kSpringBack);
}

}  // namespace engine
