/*
 * Runs jobs through Workers::run and checks their futures: several at once, one that depends on
 * another, one in a forked child, and many left unfinished at exit.
 */
#include "engine/base/Workers.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

namespace engine {
namespace {

int slowSquare(int n) {
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return n * n;
}

TEST(Workers, DoWorkSideBySideAndAForkedChildGetsThreadsOfItsOwn) {
  std::vector<std::future<int>> squares;
  for (int n = 0; n < 4; ++n) squares.push_back(Workers::run([n] { return slowSquare(n); }));
  EXPECT_EQ(squares[3].get() + squares[2].get() + squares[1].get() + squares[0].get(), 14);
  if (std::thread::hardware_concurrency() > 1) {
    // Only a second worker can let the first one go.
    std::promise<void> signal;
    auto waiting = Workers::run([heard = signal.get_future()] {
      return heard.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    });
    // With a single worker this job would queue behind the waiting one, whose wait_for would then
    // run out after 20 seconds and yield false.
    Workers::run([&signal] { signal.set_value(); }).wait();
    EXPECT_TRUE(waiting.get());
  }

  const pid_t child = fork();
  if (child == 0) {
    // If the child hangs for lack of threads, SIGALRM ends it after 10 seconds; waitpid then
    // returns and WIFEXITED is false.
    alarm(10);
    _exit(Workers::run([] { return slowSquare(3); }).get() == 9 ? 0 : 1);
  }
  int status = -1;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

TEST(WorkersDeathTest, TheProcessCanEndWithWorkUnderWayAndWorkWaiting) {
  EXPECT_EXIT(
      {
        for (int n = 0; n < 100; ++n) (void)Workers::run([n] { return slowSquare(n); });
        std::exit(7);
      },
      testing::ExitedWithCode(7), "");
}

}  // namespace
}  // namespace engine
