#pragma once

#include <memory>

namespace engine {

class Action;
class Node;
using ActionPtr = std::unique_ptr<Action>;

/// One performance of an action on a node.
struct Performance {
  Node& node;
  bool stopped = false;
};

/// A change of a node over time. It is started, sought any number of times, then finished; a repeat does
/// all that again. Make actions with the functions of Actions.h.
class Action {
 public:
  explicit Action(double duration) : duration_(duration > 0 ? duration : 0) {}
  virtual ~Action() = default;

  /// In seconds; infinite for an endless repeat.
  double duration() const { return duration_; }

  /// Notes the node's present state as the starting point.
  virtual void start(const Performance&) {}
  /// Applies the state at `seconds` from the start. An ease may overshoot either end.
  virtual void seek(const Performance&, double /*seconds*/) {}
  /// Applies the final state, exactly.
  virtual void finish(const Performance&) {}
  /// The action that undoes this one; null for a "to" action, which cannot know where it will start.
  virtual ActionPtr reversed() const { return nullptr; }

 private:
  double duration_;
};

}  // namespace engine
