/*
 * Collects work from any thread in one locked list, which `drain` empties and runs.
 */
#include "engine/base/MainQueue.h"

#include <mutex>
#include <vector>

#include "engine/base/Immortal.h"

namespace engine {
namespace {

struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> pending;
};

}  // namespace

void MainQueue::post(std::function<void()> work) {
  auto& queue = immortal<Queue>();
  const std::lock_guard lock(queue.mutex);
  queue.pending.push_back(std::move(work));
}

void MainQueue::drain() {
  auto& queue = immortal<Queue>();
  std::vector<std::function<void()>> due;
  {
    const std::lock_guard lock(queue.mutex);
    // Taking the list and unlocking before the work runs lets that work call `post` without
    // deadlock; what it posts waits for the next drain.
    due.swap(queue.pending);
  }
  for (const auto& work : due) work();
}

}  // namespace engine
