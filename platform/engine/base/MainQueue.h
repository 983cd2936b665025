#pragma once

#include <functional>

namespace engine {

/// Work handed to the main thread, which does it between frames.
class MainQueue {
 public:
  /// Safe on any thread.
  static void post(std::function<void()> work);
  /// Does, in order, what was posted before this call.
  static void drain();
};

}  // namespace engine
