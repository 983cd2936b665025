/*
 * Turns pointer and key events into calls on the running scene's nodes. A pointer that goes down
 * becomes a finger with a touch id, and each node that accepts the touch gets a claim, which later
 * moves and the end follow. A claim whose end cannot be delivered is orphaned, and its node is
 * sent a cancellation once it can be reached. Handlers may change the scene or the claims, so the
 * loops run over copies and check again before each call.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>

#include "engine/base/Immortal.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// Appends the nodes under `node` that `listens` picks, the one drawn last first.
void collectFrontToBack(Node& node, bool (Node::*listens)() const, std::vector<RefPtr<Node>>& found) {
  const auto& children = node.getChildren();
  auto child = children.rbegin();
  // Relies on children being in drawing order. Those at 0 or above lie over the parent: for orders
  // -1, 0 and 2 the result is 2, 0, the parent, -1.
  for (; child != children.rend() && (*child)->getLocalZOrder() >= 0; ++child) {
    collectFrontToBack(**child, listens, found);
  }
  if ((node.*listens)()) found.emplace_back(&node);
  for (; child != children.rend(); ++child) collectFrontToBack(**child, listens, found);
}

std::vector<RefPtr<Node>> listeners(bool (Node::*listens)() const) {
  std::vector<RefPtr<Node>> found;
  if (Scene* scene = Director::instance().getRunningScene()) collectFrontToBack(*scene, listens, found);
  return found;
}

}  // namespace

EventDispatcher& EventDispatcher::instance() { return immortal<EventDispatcher>(); }

void EventDispatcher::pointerDown(Pointer pointer, Vec2 location) {
  pointerCancelled(pointer);  // Its last touch never ended.
  // Owed cancellations go out before a new touch can begin.
  cancelOrphans();
  // Takes the lowest free id: with 0 and 2 in use, the new touch is 1.
  int id = 0;
  while (std::ranges::any_of(fingers_, [id](const Finger& finger) { return finger.touch.id == id; })) ++id;
  const Touch touch{id, location, location, location};
  fingers_.push_back({pointer, touch});
  // The finger is recorded even while input is closed, but without claims no node hears of its
  // moves.
  if (!isOpen()) return;

  auto nodes = listeners(&Node::isListeningForTouches);
  // Lower priorities come first; a stable sort keeps front to back order among equals.
  std::ranges::stable_sort(nodes, {}, [](const auto& node) { return node->touchOptions_.priority; });
  for (const auto& node : nodes) {
    if (!node->listensForTouches_ || !reaches(*node) || !node->onTouchBegan(touch)) continue;
    // The node may have stopped listening inside `onTouchBegan`; it then gets no claim, though it
    // can still swallow the touch.
    if (node->listensForTouches_) claims_.push_back({node, touch});
    if (node->touchOptions_.swallow) break;
  }
}

void EventDispatcher::pointerMoved(Pointer pointer, Vec2 location) {
  Finger* finger = find(pointer);
  if (!finger) return;
  finger->touch.previousLocation = std::exchange(finger->touch.location, location);
  // A copy, because a handler may change `fingers_` and leave `finger` dangling.
  const Touch touch = finger->touch;
  if (!isOpen()) return;
  for (const auto& node : claimants(touch.id)) {
    if (findClaim(node, touch.id) && reaches(*node)) node->onTouchMoved(touch);
  }
}

void EventDispatcher::pointerUp(Pointer pointer, Vec2 location) {
  Finger* finger = find(pointer);
  if (!finger) return;
  finger->touch.previousLocation = std::exchange(finger->touch.location, location);
  end(pointer, &Node::onTouchEnded);
}

void EventDispatcher::pointerCancelled(Pointer pointer) {
  if (find(pointer)) end(pointer, &Node::onTouchCancelled);
}

void EventDispatcher::cancelTouches() {
  while (!fingers_.empty()) pointerCancelled(fingers_.back().pointer);
}

void EventDispatcher::stopPropagation(const Touch& touch) {
  for (Claim& claim : claims_) {
    // Orphaning the claims makes `cancelOrphans` tell their nodes that the touch is cancelled.
    if (claim.touch.id == touch.id && !claim.orphaned) claim = {claim.node, touch, true};
  }
  cancelOrphans();
}

void EventDispatcher::keyReleased(Key key) {
  if (!isOpen()) return;
  for (const auto& node : listeners(&Node::isKeyboardEnabled)) {
    if (node->listensForKeys_ && reaches(*node)) node->onKeyReleased(key);
  }
}

bool EventDispatcher::isOpen() const { return enabled_ && !Director::instance().isInTransition(); }

bool EventDispatcher::reaches(const Node& node) const {
  return node.running_ && !node.paused_ && !node.inputPaused_;
}

EventDispatcher::Finger* EventDispatcher::find(Pointer pointer) {
  const auto finger = std::ranges::find(fingers_, pointer, &Finger::pointer);
  return finger == fingers_.end() ? nullptr : &*finger;
}

EventDispatcher::Claim* EventDispatcher::findClaim(const Node* node, int touchId) {
  // Skips orphans because their touch id may already belong to a new finger.
  const auto claim = std::ranges::find_if(
      claims_, [&](const Claim& it) { return it.node == node && it.touch.id == touchId && !it.orphaned; });
  return claim == claims_.end() ? nullptr : &*claim;
}

std::vector<RefPtr<Node>> EventDispatcher::claimants(int touchId) const {
  std::vector<RefPtr<Node>> nodes;
  for (const Claim& claim : claims_) {
    if (claim.touch.id == touchId && !claim.orphaned) nodes.emplace_back(claim.node);
  }
  return nodes;
}

void EventDispatcher::end(Pointer pointer, void (Node::*handler)(const Touch&)) {
  const Touch touch = find(pointer)->touch;
  // The finger goes before any handler runs, which frees its id and lets the loop in
  // `cancelTouches` finish.
  std::erase_if(fingers_, [pointer](const Finger& finger) { return finger.pointer == pointer; });
  const bool open = isOpen();
  for (const auto& node : claimants(touch.id)) {
    Claim* claim = findClaim(node, touch.id);
    if (!claim) continue;
    if (open && reaches(*node)) {
      // Erased before the call, so the handler cannot meet this claim again or invalidate the
      // pointer to it.
      claims_.erase(claims_.begin() + (claim - claims_.data()));
      (node.get()->*handler)(touch);
    } else {
      *claim = {node, touch, true};
    }
  }
}

void EventDispatcher::cancelOrphans() {
  while (isOpen()) {
    // Searches afresh each round, since a handler may change `claims_` or close input.
    const auto claim =
        std::ranges::find_if(claims_, [this](const Claim& it) { return it.orphaned && reaches(*it.node); });
    if (claim == claims_.end()) return;
    const RefPtr<Node> node = claim->node;
    const Touch touch = claim->touch;
    claims_.erase(claim);
    node->onTouchCancelled(touch);
  }
}

void EventDispatcher::forget(const Node& node) {
  // Orphans go too, so a cancellation still owed to the node is never sent.
  std::erase_if(claims_, [&node](const Claim& claim) { return claim.node == &node; });
}

}  // namespace engine
