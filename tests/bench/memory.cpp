// Changes the screen 200 times (or as often as the first argument says), as a child would from menu to game
// and back, and prints the resident memory.

#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/base/Random.h"
#include "support/Game.h"
#include "support/Screen.h"
#include "support/Screenshot.h"

namespace {

long residentMiB() {
  long size = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE) >> 20;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace fennimo;
  Game game;
  const std::vector<Screen> screens = allScreens();
  const int total = argc > 1 ? std::atoi(argv[1]) : 200;
  for (int changes = 2; changes <= total; changes += 2) {
    const Screen& screen = randomOf(screens);
    for (const int key : {0, screen.key}) {
      game.enter(screen.world, key);
      game.wait(2);
      drawFrame();
    }
    if (changes % 20 == 0) fmt::print("{:3} changes: {} MiB\n", changes, residentMiB());
  }
}
