#pragma once

#include <cstdint>

namespace engine {

/// The game always steps by this much, in seconds, whatever the display's rate.
inline constexpr float kFrameSeconds = 1.f / 60;

/// The one source of time: the system's, until a harness puts a simulated one in its place.
class Clock {
 public:
  /// Seconds since some fixed moment; never goes back.
  static double now();
  /// Whole seconds since 1970.
  static std::int64_t wallSeconds();

  /// From now on time stands at `wallSeconds` and moves only by `advance`.
  static void simulate(std::int64_t wallSeconds);
  static void advance(double seconds);
};

}  // namespace engine
