// The actions that order others, and those that take no time.

#include <algorithm>
#include <limits>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Also the time that `finish` seeks to, since it lies past every finite end.
constexpr double kEndless = std::numeric_limits<double>::infinity();

class Delay : public Action {
 public:
  using Action::Action;
  ActionPtr reversed() const override { return std::make_unique<Delay>(duration()); }
};

// Acts in `finish` alone, so starting or seeking it does nothing to the node.
class Instant : public Action {
 public:
  using Effect = std::function<void(Node&)>;

  Instant(Effect effect, Effect undo) : Action(0), effect_(std::move(effect)), undo_(std::move(undo)) {}

  void finish(const Performance& on) override { effect_(on.node); }
  ActionPtr reversed() const override { return std::make_unique<Instant>(undo_, effect_); }

 private:
  Effect effect_, undo_;
};

// The undo sets the opposite, not what the node had before.
ActionPtr setVisible(bool visible) {
  return std::make_unique<Instant>([=](Node& node) { node.setVisible(visible); },
                                   [=](Node& node) { node.setVisible(!visible); });
}

/// Runs `count` steps one after the other: the common part of sequences and repeats.
class Chain : public Action {
 public:
  Chain(double duration, double count) : Action(duration), count_(count) {}

  // Only rewinds; `seek` starts the first step. This lets a repeat run the same chain again.
  void start(const Performance&) final {
    index_ = 0;
    stepStart_ = 0;
    stepStarted_ = false;
  }

  // Finishes the steps whose end has passed and leaves the current one part done. With steps of
  // 0.2, 0 and 0.3 seconds, a first seek to 0.35 finishes two and seeks the third to 0.15. The
  // index does not go back: when an ease swings backwards, the current step may get a negative
  // time.
  void seek(const Performance& on, double seconds) final {
    while (index_ < count_) {
      Action& current = step(index_);
      // Read anew for each step, as the one just finished may have stopped the performance.
      if (on.stopped && (current.duration() > 0 || count_ == kEndless)) return;
      // Started only when its turn comes, so that it notes the state the step before it left.
      if (!std::exchange(stepStarted_, true)) current.start(on);
      if (seconds < stepStart_ + current.duration()) return current.seek(on, seconds - stepStart_);
      current.finish(on);
      // Adds the step's own length, not the time of the frame, so lateness does not pile up over
      // many rounds.
      stepStart_ += current.duration();
      stepStarted_ = false;
      ++index_;
      // Without this, an endless repeat of something that takes no time would not leave the loop.
      if (count_ == kEndless && current.duration() == 0) return;  // Once a frame.
    }
  }

  void finish(const Performance& on) final { seek(on, kEndless); }

 private:
  virtual Action& step(std::size_t index) = 0;

  double count_;
  std::size_t index_ = 0;
  double stepStart_ = 0;
  bool stepStarted_ = false;
};

double totalDuration(const std::vector<ActionPtr>& actions) {
  double total = 0;
  for (const auto& action : actions) total += action->duration();
  return total;
}

double longestDuration(const std::vector<ActionPtr>& actions) {
  double longest = 0;
  for (const auto& action : actions) longest = std::max(longest, action->duration());
  return longest;
}

class Sequence : public Chain {
 public:
  explicit Sequence(std::vector<ActionPtr> steps)
      : Chain(totalDuration(steps), steps.size()), steps_(std::move(steps)) {}

  // `sequence` drops nulls, so a step that has no reverse is left out.
  ActionPtr reversed() const override {
    std::vector<ActionPtr> steps;
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) steps.push_back((*step)->reversed());
    return sequence(std::move(steps));
  }

 private:
  Action& step(std::size_t index) override { return *steps_[index]; }

  std::vector<ActionPtr> steps_;
};

class Repeat : public Chain {
 public:
  // Zero times infinity is not a number, which `Action` would turn into 0, so the endless case is
  // set apart. The duration is read before `action` is moved from, because the base is built
  // first.
  Repeat(ActionPtr action, double times)
      : Chain(times == kEndless ? kEndless : action->duration() * times, times),
        action_(std::move(action)),
        times_(times) {}

  ActionPtr reversed() const override {
    ActionPtr back = action_->reversed();
    return back ? std::make_unique<Repeat>(std::move(back), times_) : nullptr;
  }

 private:
  Action& step(std::size_t) override { return *action_; }

  ActionPtr action_;
  double times_;
};

class Spawn : public Action {
 public:
  explicit Spawn(std::vector<ActionPtr> parts) : Action(longestDuration(parts)), parts_(std::move(parts)) {}

  // All parts are started before one is sought, so they note the same state of the node.
  void start(const Performance& on) override {
    finished_.assign(parts_.size(), false);
    for (const auto& part : parts_) part->start(on);
  }

  void seek(const Performance& on, double seconds) override {
    for (std::size_t i = 0; i < parts_.size(); ++i) {
      Action& part = *parts_[i];
      // A finished part stays finished even if the time swings back. Once stopped, only parts that
      // take no time still run.
      if (finished_[i] || (on.stopped && part.duration() > 0)) continue;
      // The longest parts follow an ease that overshoots the end, and come back with it.
      const bool lastsToTheEnd = part.duration() == duration() && duration() > 0 && seconds != kEndless;
      if (seconds < part.duration() || lastsToTheEnd) {
        part.seek(on, seconds);
      } else {
        finished_[i] = true;
        part.finish(on);
      }
    }
  }

  void finish(const Performance& on) override { seek(on, kEndless); }

  // Parts that began together must now end together. With parts of 1 and 3 seconds, the short one
  // first waits 2 seconds.
  ActionPtr reversed() const override {
    std::vector<ActionPtr> parts;
    for (const auto& part : parts_)
      parts.push_back(sequence(delay(duration() - part->duration()), part->reversed()));
    return spawn(std::move(parts));
  }

 private:
  std::vector<ActionPtr> parts_;
  std::vector<bool> finished_;
};

}  // namespace

ActionPtr delay(float seconds) { return std::make_unique<Delay>(seconds); }

ActionPtr place(Vec2 position) {
  return callWithNode([position](Node& node) { node.setPosition(position); });
}

ActionPtr show() { return setVisible(true); }

ActionPtr hide() { return setVisible(false); }

ActionPtr removeSelf() {
  return callWithNode([](Node& node) { node.removeFromParent(); });
}

ActionPtr call(std::function<void()> function) {
  // An empty function would throw when called.
  if (!function) return delay(0);
  return callWithNode([function = std::move(function)](Node&) { function(); });
}

// The function is its own undo: a reversed `call` still calls, and a reversed `place` goes to the
// same position.
ActionPtr callWithNode(std::function<void(Node&)> function) {
  return std::make_unique<Instant>(function, function);
}

ActionPtr sequence(std::vector<ActionPtr> steps) {
  std::erase(steps, nullptr);
  return std::make_unique<Sequence>(std::move(steps));
}

ActionPtr spawn(std::vector<ActionPtr> parts) {
  std::erase(parts, nullptr);
  return std::make_unique<Spawn>(std::move(parts));
}

ActionPtr repeat(ActionPtr action, int times) {
  // Not null even without an action or a round to run: that gives a step that does nothing.
  return action && times > 0 ? std::make_unique<Repeat>(std::move(action), times) : delay(0);
}

ActionPtr repeatForever(ActionPtr action) {
  return action ? std::make_unique<Repeat>(std::move(action), kEndless) : delay(0);
}

}  // namespace engine
