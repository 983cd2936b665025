#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

/// Hands touches and keys to the listening nodes of the running scene, visible or not.
///
/// A node that claims a touch hears of its end exactly once. If the finger lifts while the node cannot be
/// told (the dispatcher is off, the node paused or off stage), it gets `onTouchCancelled` as soon as it can.
class EventDispatcher {
 public:
  /// The window system's name for a finger; any number.
  using Pointer = std::int64_t;

  static EventDispatcher& instance();

  /// The one switch for all touches and keys.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  void pointerDown(Pointer pointer, Vec2 location);
  void pointerMoved(Pointer pointer, Vec2 location);
  void pointerUp(Pointer pointer, Vec2 location);
  void pointerCancelled(Pointer pointer);
  /// Cancels every touch in progress, as when the window goes away under the fingers.
  void cancelTouches();
  /// From a handler of `touch`'s end: the nodes that have not heard of it yet get `onTouchCancelled` instead.
  void stopPropagation(const Touch& touch);
  void keyReleased(Key key);

 private:
  friend class Director;
  friend class Node;

  struct Finger {
    Pointer pointer;
    Touch touch;
  };
  /// A node's claim on a touch. `orphaned` once the touch has ended unheard.
  struct Claim {
    Node* node;
    Touch touch;
    bool orphaned = false;
  };

  bool isOpen() const;
  bool reaches(const Node& node) const;
  Finger* find(Pointer pointer);
  Claim* findClaim(const Node* node, int touchId);
  std::vector<RefPtr<Node>> claimants(int touchId) const;
  void end(Pointer pointer, void (Node::*handler)(const Touch&));
  void cancelOrphans();
  void forget(const Node& node);

  bool enabled_ = true;
  std::vector<Finger> fingers_;
  std::vector<Claim> claims_;  ///< In the order in which they were made.
};

}  // namespace engine
