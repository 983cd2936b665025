/*
 * Tells the time from the system clocks, or from a simulated count of seconds once `simulate` has
 * set the flag that both readers test.
 */
#include "engine/base/Clock.h"

#include <atomic>
#include <chrono>

namespace engine {
namespace {

std::atomic<bool> simulated = false;
std::atomic<std::int64_t> simulatedStart = 0;
std::atomic<double> simulatedSeconds = 0;

template <class SystemClock>
double secondsOf() {
  return std::chrono::duration<double>(SystemClock::now().time_since_epoch()).count();
}

}  // namespace

double Clock::now() { return simulated ? simulatedSeconds.load() : secondsOf<std::chrono::steady_clock>(); }

std::int64_t Clock::wallSeconds() {
  if (simulated) return simulatedStart + static_cast<std::int64_t>(simulatedSeconds);
  return static_cast<std::int64_t>(secondsOf<std::chrono::system_clock>());
}

void Clock::simulate(std::int64_t wallSeconds) {
  // Subtracts what has already been advanced: with 5 seconds on the count, `simulate(1000)` stores
  // 995, and `wallSeconds` gives 995 + 5 = 1000.
  simulatedStart = wallSeconds - static_cast<std::int64_t>(simulatedSeconds);
  simulated = true;
}

void Clock::advance(double seconds) { simulatedSeconds += seconds; }

}  // namespace engine
