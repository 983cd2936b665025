#include "engine/base/Workers.h"

#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {
namespace {

/// Enough to decode a screen's largest pictures at once, and few enough to leave the renderer its cores.
constexpr unsigned kMostThreads = 4;

/// Never destroyed. At exit it drops the work no one has waited for and lets what is under way finish,
/// since that may use libraries that exit takes down; then its threads wait for the process to end.
class Pool {
 public:
  Pool() {
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
    for (unsigned i = 0; i < count; ++i) std::thread([this] { serve(); }).detach();
  }

  void post(std::function<void()> job) {
    {
      const std::lock_guard lock(mutex_);
      if (stopping_) return;
      jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
  }

  void stop() {
    std::unique_lock lock(mutex_);
    stopping_ = true;
    const auto dropped = std::move(jobs_);
    wake_.notify_all();
    idle_.wait(lock, [this] { return busy_ == 0; });
  }

 private:
  void serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      // The process is ending: stay parked rather than end the thread while exit runs on, since a thread
      // that is still ending when the leak check stops all threads can bring the check down.
      if (stopping_) wake_.wait(lock, [] { return false; });
      auto job = std::move(jobs_.front());
      jobs_.pop_front();
      ++busy_;
      lock.unlock();
      job();
      job = nullptr;
      lock.lock();
      if (--busy_ == 0) idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> jobs_;
  int busy_ = 0;
  bool stopping_ = false;
};

/// The pool of this process. A forked child has none of its parent's threads, and perhaps a copy of its
/// lock held, so it starts a pool of its own. Used on the main thread only.
struct Owner {
  pid_t process = 0;
  Pool* pool = nullptr;
  bool stopsAtExit = false;  // A child inherits what its parent set to be done at exit.
};

Owner owner;

Pool& pool() {
  if (owner.process != ::getpid()) {
    owner.process = ::getpid();
    owner.pool = new Pool;  // NOLINT(cppcoreguidelines-owning-memory): see Pool
  }
  if (!std::exchange(owner.stopsAtExit, true)) {
    std::atexit([] {
      if (owner.process == ::getpid()) owner.pool->stop();
    });
  }
  return *owner.pool;
}

}  // namespace

void Workers::post(std::function<void()> job) { pool().post(std::move(job)); }

}  // namespace engine
