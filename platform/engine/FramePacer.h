#pragma once

namespace engine {

/// Decides when the game steps, so that it does 60 steps a second on any display. Times are in seconds.
class FramePacer {
 public:
  /// After a longer hold-up the game goes on from where it was, instead of rushing to catch up.
  static constexpr int kMaxSteps = 5;

  /// How long it is until the next step is due.
  double secondsToWait(double now) const;
  /// How many steps to make before drawing: at least one.
  int takeSteps(double now);

 private:
  bool started_ = false;
  double nextStep_ = 0;
};

}  // namespace engine
