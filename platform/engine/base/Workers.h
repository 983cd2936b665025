#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>

namespace engine {

/// A few threads kept for work that needs neither the scene nor the graphics context, such as decoding the
/// pictures of a new screen side by side.
class Workers {
 public:
  /// Starts `work` on a worker; the future has its result. Dropping the future does not wait for it.
  template <class Work>
  static std::future<std::invoke_result_t<Work>> run(Work work) {
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
    auto result = task->get_future();
    post([task = std::move(task)] { (*task)(); });
    return result;
  }

 private:
  static void post(std::function<void()> job);
};

}  // namespace engine
