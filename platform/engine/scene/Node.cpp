/*
 * Keeps the tree of nodes, with its placement, its stage state and its link to timed work. Parents
 * own their children through references, while a child points back with a plain pointer that
 * removal and destruction must clear. Children stay sorted by z, which visit relies on for drawing
 * order. Enter, exit and cleanup calls walk copies of the child list, because the callbacks may
 * change the tree; the flags are checked again before a child is entered or exited. Actions and
 * timers go to an agenda that is made on first use.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Agenda.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

int nodesAlive = 0;

/// Far from any content, yet safe to compute with and to convert to an int.
constexpr Vec2 kNowhere{-1e7f, -1e7f};

}  // namespace

Node::Node() { ++nodesAlive; }

Node::~Node() {
  --nodesAlive;
  EventDispatcher::instance().forget(*this);
  // Someone else may still hold a child, which must not be left pointing at a dead parent.
  for (const auto& child : children_) child->parent_ = nullptr;
}

int Node::liveCount() { return nodesAlive; }

// A point is skewed first, then scaled, turned and moved.
Affine Node::nodeToParent() const {
  Affine map{{scale_.x, 0}, {0, scale_.y}};
  if (rotation_ != Vec2{}) {
    const float upright = toRadians(rotation_.x), level = toRadians(rotation_.y);
    map.xAxis = Vec2{std::cos(level), -std::sin(level)} * scale_.x;
    map.yAxis = Vec2{std::sin(upright), std::cos(upright)} * scale_.y;
  }
  if (skew_ != Vec2{})
    map = map * Affine{{1, std::tan(toRadians(skew_.y))}, {std::tan(toRadians(skew_.x)), 1}};
  const Vec2 anchor = contentSize_.at(anchor_);
  const Vec2 anchorShift = map * anchor;
  // Both forms undo the shift that scaling gives the anchor. With size 100, anchor 0.5, scale 2
  // and position 0, the anchor maps to 100: the origin is -100 normally, but -50 by corner, which
  // leaves the centre at 50 where it was unscaled.
  map.origin = positionedByCorner_ ? position_ + (anchor - anchorShift) : position_ - anchorShift;
  return map;
}

Affine Node::nodeToWorld() const {
  return parent_ ? parent_->nodeToWorld() * nodeToParent() : nodeToParent();
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
  const auto worldToNode = nodeToWorld().inverse();
  return worldToNode ? *worldToNode * world : kNowhere;
}

Rect Node::getBoundingBox() const { return nodeToParent().bounds({{}, contentSize_}); }

// Boxes the parent-space box again, so under a turned parent it can be larger than the content
// needs.
Rect Node::getWorldBoundingBox() const {
  return parent_ ? parent_->nodeToWorld().bounds(getBoundingBox()) : getBoundingBox();
}

bool Node::containsWorldPoint(Vec2 world) const {
  return Rect{{}, contentSize_}.contains(convertToNodeSpace(world));
}

// The parent's flags decide what is inherited, and a parent with neither flag ends the climb.
// Channels multiply with 255 as one: an opacity of 200 under an inherited 128 gives 100.
Color Node::displayedTint() const {
  if (!parent_ || !(parent_->cascadesOpacity_ || parent_->cascadesColor_)) return tint_;
  const Color inherited = parent_->displayedTint();
  const Color by = parent_->cascadesColor_ ? inherited : kWhite;
  const int alpha = parent_->cascadesOpacity_ ? inherited.a : 255;
  return {tint_.r * by.r / 255, tint_.g * by.g / 255, tint_.b * by.b / 255, tint_.a * alpha / 255};
}

void Node::adopt(Node* child, int z) {
  if (!child) return;
  const RefPtr<Node> kept(child);
  // Leaves actions and timers in place, so they survive a move between parents.
  child->removeFromParent(false);
  child->parent_ = this;
  child->z_ = z;
  insertInOrder(kept);
  if (!running_) return;
  child->onEnter();
  // The child's onEnter may have taken it off stage again. If this node's transition is not over
  // yet, the child hears of it along with its siblings.
  if (transitionFinished_ && child->running_) child->onEnterTransitionDidFinish();
}

// Needs a list already sorted by z. The place is after all equals: a new 0 among 0, 0, 1 goes
// third.
void Node::insertInOrder(RefPtr<Node> child) {
  const auto place =
      std::ranges::upper_bound(children_, child->z_, {}, [](const auto& node) { return node->z_; });
  children_.insert(place, std::move(child));
}

void Node::removeFromParent(bool cleanup) {
  if (!parent_) return;
  // The parent may hold the last reference, and the steps below still use this node.
  Director::instance().keepForFrame(this);
  // Exits while still linked, so that onExit can reach the parent.
  if (running_) onExit();
  if (cleanup) this->cleanup();
  if (!parent_) return;  // `onExit` has removed it already.
  std::erase_if(parent_->children_, [this](const auto& child) { return child.get() == this; });
  parent_ = nullptr;
}

void Node::removeChildByTag(int tag) {
  if (Node* child = findChild(tag)) child->removeFromParent();
}

void Node::removeAllChildren() {
  // The copy keeps every child alive, and the parent check skips those that an earlier removal
  // took along.
  for (const auto& child : std::vector(children_)) {
    if (child->parent_ == this) child->removeFromParent();
  }
}

Node* Node::findChild(int tag) const {
  const auto found = std::ranges::find(children_, tag, [](const auto& child) { return child->tag_; });
  return found == children_.end() ? nullptr : found->get();
}

void Node::setLocalZOrder(int z) {
  z_ = z;
  if (!parent_) return;
  // Nothing else here keeps the node alive between leaving the list and returning to it. It must
  // leave first, since its new z could break the sorting that the insertion needs.
  const RefPtr<Node> kept(this);
  std::erase_if(parent_->children_, [this](const auto& child) { return child.get() == this; });
  parent_->insertInOrder(kept);
}

void Node::onEnter() {
  running_ = true;
  for (const auto& child : std::vector(children_)) {
    // An earlier child's onEnter may have taken this node off stage, removed this child, or
    // entered it already through adopt.
    if (running_ && child->parent_ == this && !child->running_) child->onEnter();
  }
}

void Node::onEnterTransitionDidFinish() {
  // Set before the children are told, so a child added from a callback gets its call from adopt;
  // the check below avoids a second one.
  transitionFinished_ = true;
  for (const auto& child : std::vector(children_)) {
    if (child->running_ && !child->transitionFinished_) child->onEnterTransitionDidFinish();
  }
}

void Node::onExit() {
  // Cleared first, so a child added during the exit is not entered.
  running_ = false;
  transitionFinished_ = false;
  for (const auto& child : std::vector(children_)) {
    if (child->parent_ == this && child->running_) child->onExit();
  }
}

void Node::cleanup() {
  if (agenda_) agenda_->clear();
  for (const auto& child : std::vector(children_)) child->cleanup();
}

Agenda& Node::agenda() {
  if (!agenda_) agenda_ = std::make_unique<Agenda>(*this);
  return *agenda_;
}

void Node::runAction(ActionPtr action, int tag) {
  if (action) agenda().runAction(std::move(action), tag);
}

// Being an ordinary action, the wait is counted and can be stopped by its tag.
void Node::runAfter(float seconds, std::function<void()> function, int tag) {
  runAction(sequence(delay(seconds), call(std::move(function))), tag);
}

void Node::stopAllActions() { agenda().stopAllActions(); }

void Node::stopActionByTag(int tag) { agenda().stopFirstAction(tag); }

void Node::stopAllActionsByTag(int tag) {
  while (hasAction(tag)) stopActionByTag(tag);
}

// Queries look at the agenda directly, so asking does not create one.
bool Node::hasAction(int tag) const { return agenda_ && agenda_->hasAction(tag); }

int Node::getNumberOfRunningActions() const { return agenda_ ? agenda_->actionCount() : 0; }

void Node::scheduleUpdate() { agenda().setUpdating(true); }

void Node::unscheduleUpdate() { agenda().setUpdating(false); }

void Node::schedule(std::string_view name, float interval, std::function<void()> function) {
  agenda().schedule(name, interval, true, std::move(function));
}

void Node::scheduleOnce(std::string_view name, float delay, std::function<void()> function) {
  agenda().schedule(name, delay, false, std::move(function));
}

void Node::unschedule(std::string_view name) { agenda().unschedule(name); }

bool Node::isScheduled(std::string_view name) const { return agenda_ && agenda_->isScheduled(name); }

void Node::listenForTouches(TouchOptions options) {
  touchOptions_ = options;
  listensForTouches_ = true;
}

void Node::stopListeningForTouches() {
  listensForTouches_ = false;
  EventDispatcher::instance().forget(*this);
}

void Node::setInputPaused(bool paused) {
  inputPaused_ = paused;
  for (const auto& child : children_) child->setInputPaused(paused);
}

// The index carries over between the loops: with children at z -1, 0 and 2, the first is drawn,
// then this node, then the other two. An invisible node hides its whole subtree.
void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
  if (!visible_) return;
  const Affine toWorld = parentToWorld * nodeToParent();
  std::size_t i = 0;
  for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(renderer, toWorld);
  draw(renderer, toWorld);
  for (; i < children_.size(); ++i) children_[i]->visit(renderer, toWorld);
}

}  // namespace engine
