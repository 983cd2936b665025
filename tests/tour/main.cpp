// Visits every screen of the game, each in a process of its own, and prints one line of JSON about it.

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "tour/Visit.h"

namespace fennimo::tour {
namespace {

constexpr unsigned kHangSeconds = 300;

/// How a visit that has printed its line says that the screen is not ok. A sanitizer exits with 1.
constexpr int kReportedFault = 3;

/// The launcher asks the C library for huge pages, which only a starting process can; the tour measures
/// alike.
void restartWithHugePages(char** argv) {
  if (std::getenv("GLIBC_TUNABLES")) return;
  setenv("GLIBC_TUNABLES", "glibc.malloc.hugetlb=1", true);
  execv("/proc/self/exe", argv);
}

void print(const Report& report) {
  if (!report.problem.empty()) fmt::print(stderr, "tour: {}: {}\n", report.screen.name(), report.problem);
  fmt::print("{}\n", report.json());
  std::fflush(stdout);
}

bool visitApart(const Screen& screen, const Options& options) {
  const pid_t child = fork();
  if (child == 0) {
    alarm(kHangSeconds);
    const Report report = visit(screen, options);
    print(report);
    std::exit(report.ok() ? EXIT_SUCCESS : kReportedFault);
  }
  int status = -1;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) return true;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != kReportedFault) {
    print(
        {screen, WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM ? "the game hung" : "the game crashed"});
  }
  return false;
}

}  // namespace
}  // namespace fennimo::tour

int main(int argc, char** argv) {
  using namespace fennimo::tour;
  restartWithHugePages(argv);
  const auto options = Options::parse({argv + 1, argv + argc});
  if (!options) {
    fmt::print(stderr, "{}\n", Options::kUsage);
    return 2;
  }
  int visited = 0, faulty = 0;
  for (const auto& screen : fennimo::allScreens()) {
    if (!options->covers(screen)) continue;
    ++visited;
    if (!visitApart(screen, *options)) ++faulty;
  }
  if (visited == 0) fmt::print(stderr, "tour: there is no such screen\n");
  return visited > 0 && faulty == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
