/*
 * Times a piece of work and picks the middle of several timings.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace engine {

inline double milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Needs at least one time; of 40 it returns the 21st smallest.
inline double median(std::vector<double> times) {
  std::ranges::sort(times);
  return times[times.size() / 2];
}

}  // namespace engine
