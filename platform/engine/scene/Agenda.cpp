/*
 * Drives the actions, updates and timers of nodes from one call per frame. An agenda enrols in a
 * shared roster for each kind of work it has, and leaves it when that work runs out. Callbacks may
 * add or stop entries at any point, so lists are copied before they are walked, and a flag on each
 * shared entry tells whether it was stopped meanwhile.
 */
#include "engine/scene/Agenda.h"

#include <algorithm>
#include <array>

#include "engine/base/Immortal.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Durations are floats: without this, 0.1 s would now and then take a seventh frame.
constexpr double kRoundingSlack = 1e-5;

std::uint64_t currentFrame = 0;

template <class Entries>
auto findTagged(Entries& entries, int tag) {
  return std::ranges::find_if(entries, [tag](const auto& entry) { return entry->tag == tag; });
}

template <class Entries>
auto findNamed(Entries& entries, std::string_view name) {
  return std::ranges::find_if(entries, [name](const auto& entry) { return entry->name == name; });
}

}  // namespace

Agenda::~Agenda() { clear(); }

void Agenda::runAction(ActionPtr action, int tag) {
  auto running = std::make_shared<RunningAction>(std::move(action), Performance{node_}, tag, currentFrame);
  // Listed and enrolled before it starts, so that a start which stops the action finds it here.
  // The local pointer keeps the entry alive for the call.
  actions_.push_back(running);
  setEnrolled(kActions, true);
  running->action->start(running->performance);
}

void Agenda::stop(const RunningAction& running) {
  const auto entry = std::ranges::find(actions_, &running, &std::shared_ptr<RunningAction>::get);
  if (entry == actions_.end()) return;
  const auto last = *entry;  // Its captures go only once the list is in order again.
  // A step may be walking a copy of the list, and this flag makes it pass over the entry.
  last->performance.stopped = true;
  actions_.erase(entry);
  setEnrolled(kActions, !actions_.empty());
}

void Agenda::stopFirstAction(int tag) {
  if (const auto entry = findTagged(actions_, tag); entry != actions_.end()) stop(**entry);
}

void Agenda::stopAllActions() {
  while (!actions_.empty()) stop(*actions_.back());
}

bool Agenda::hasAction(int tag) const { return findTagged(actions_, tag) != actions_.end(); }

void Agenda::setUpdating(bool updating) { setEnrolled(kUpdates, updating); }

void Agenda::schedule(std::string_view name, float interval, bool repeats, std::function<void()> function) {
  // A name in use keeps its timer, with its function, its repeating and its elapsed time; only the
  // interval is replaced.
  if (const auto timer = findNamed(timers_, name); timer != timers_.end()) {
    (*timer)->interval = interval;
    return;
  }
  timers_.push_back(
      std::make_shared<Timer>(std::string(name), interval, repeats, std::move(function), currentFrame));
  setEnrolled(kTimers, true);
}

void Agenda::unschedule(std::string_view name) {
  const auto entry = findNamed(timers_, name);
  if (entry == timers_.end()) return;
  // Freeing the function may run destructors that reach this agenda, so it waits until list and
  // roster agree.
  const auto last = *entry;
  last->stopped = true;
  timers_.erase(entry);
  setEnrolled(kTimers, !timers_.empty());
}

bool Agenda::isScheduled(std::string_view name) const { return findNamed(timers_, name) != timers_.end(); }

void Agenda::clear() {
  stopAllActions();
  setUpdating(false);
  while (!timers_.empty()) unschedule(timers_.back()->name);
}

std::vector<Agenda*>& Agenda::roster(Round round) {
  return immortal<std::array<std::vector<Agenda*>, kRounds>>()[round];
}

void Agenda::setEnrolled(Round round, bool enrolled) {
  // Asking again for the same state changes nothing, so an agenda is in a roster at most once and
  // keeps its place in the order.
  if (std::exchange(enrolled_[round], enrolled) == enrolled) return;
  if (enrolled) {
    roster(round).push_back(this);
  } else {
    std::erase(roster(round), this);
  }
}

bool Agenda::isAwake() const { return node_.isRunning() && !node_.isPaused(); }

void Agenda::stepAll(float seconds) {
  // Raised first, so that entries added by this step's callbacks carry its number and are passed
  // over. One added between frames 7 and 8 runs in 8; one added during 8 waits for 9.
  ++currentFrame;
  std::vector<std::pair<Agenda*, RefPtr<Node>>> due;
  for (const Round round : {kActions, kUpdates, kTimers}) {
    for (Agenda* agenda : roster(round)) {
      // Stepping can change the roster, hence the copy, and the reference keeps a callback from
      // freeing a node before its turn.
      if (agenda->isAwake()) due.emplace_back(agenda, &agenda->node_);
    }
    for (const auto& [agenda, keptAlive] : due) {
      // An earlier callback in this round may have paused the node or ended its work.
      if (agenda->enrolled_[round] && agenda->isAwake()) agenda->step(round, seconds);
    }
    due.clear();
  }
}

void Agenda::step(Round round, float seconds) {
  switch (round) {
    case kActions: return stepActions(seconds);
    case kUpdates: return node_.update(seconds);
    default: return stepTimers(seconds);
  }
}

void Agenda::stepActions(float seconds) {
  for (const auto& running : std::vector(actions_)) {
    if (running->performance.stopped || running->frameAdded == currentFrame || !isAwake()) continue;
    // Counted from 0, so the first step seeks to the very beginning. At 60 steps a second, an
    // action of 0.05 s seeks to 0, 1/60 and 2/60 and then finishes; one without duration finishes
    // on its first step.
    const double elapsed = running->framesRun++ * double{seconds};
    if (elapsed + kRoundingSlack < running->action->duration()) {
      running->action->seek(running->performance, elapsed);
    } else {
      running->action->finish(running->performance);
      // Does nothing if finishing has already stopped the action.
      stop(*running);
    }
  }
}

void Agenda::stepTimers(float seconds) {
  for (const auto& timer : std::vector(timers_)) {
    if (timer->stopped || timer->frameAdded == currentFrame || !isAwake()) continue;
    timer->elapsed += seconds;
    // With steps of 0.1 s, an interval of 0.25 s fires on the third step with 0.05 s left over,
    // then on the fifth. An interval of 0 fires on each step, and the cap of one step keeps the
    // surplus from piling up.
    if (timer->elapsed + kRoundingSlack < timer->interval) continue;
    // What is left over counts towards the next call, but a timer never fires twice in a frame.
    timer->elapsed = std::min(timer->elapsed - timer->interval, double{seconds});
    // Removed before the call, so that the function can schedule its own name afresh.
    if (!timer->repeats) unschedule(timer->name);
    timer->function();
  }
}

}  // namespace engine
