#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

/// What one node has to do in time. Entries are shared with the step that is running them, so a callback
/// may remove the very entry that called it.
class Agenda {
 public:
  explicit Agenda(Node& node) : node_(node) {}
  ~Agenda();

  void runAction(ActionPtr action, int tag);
  void stopFirstAction(int tag);
  void stopAllActions();
  bool hasAction(int tag) const;
  int actionCount() const { return static_cast<int>(actions_.size()); }

  void setUpdating(bool updating);

  void schedule(std::string_view name, float interval, bool repeats, std::function<void()> function);
  void unschedule(std::string_view name);
  bool isScheduled(std::string_view name) const;

  void clear();

  /// Steps the agenda of every node on stage: all actions, then all updates, then all timers; in each
  /// round, nodes in the order in which they got such work.
  static void stepAll(float seconds);

 private:
  enum Round { kActions, kUpdates, kTimers, kRounds };

  struct RunningAction {
    ActionPtr action;
    Performance performance;
    int tag;
    std::uint64_t frameAdded;
    int framesRun = 0;
  };
  struct Timer {
    std::string name;
    double interval;
    bool repeats;
    std::function<void()> function;
    std::uint64_t frameAdded;
    double elapsed = 0;
    bool stopped = false;
  };

  static std::vector<Agenda*>& roster(Round round);
  void setEnrolled(Round round, bool enrolled);
  void step(Round round, float seconds);
  void stepActions(float seconds);
  void stepTimers(float seconds);
  void stop(const RunningAction& running);
  bool isAwake() const;

  Node& node_;
  std::vector<std::shared_ptr<RunningAction>> actions_;
  std::vector<std::shared_ptr<Timer>> timers_;
  bool enrolled_[kRounds] = {};
};

}  // namespace engine
