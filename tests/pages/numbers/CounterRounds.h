#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "support/Game.h"

namespace fennimo {

/// Opens game `key` of the numbers world, or of `world`, on `background`, with a round for each of
/// `counters` from id 1.
template <class Page>
Page& openWithRounds(Game& game, int key, const std::string& background,
                     const std::vector<std::string>& counters, const std::string& world = "Numbers") {
  std::string steps;
  for (int id = 1; id <= std::ssize(counters); ++id)
    steps += fmt::format(R"(<step id="{}" counter="{}"/>)", id, counters[id - 1]);
  game.addFixture(
      "counterData_" + world + ".xml",
      fmt::format(R"(<data><key id="{}" img="{}"><steps>{}</steps></key></data>)", key, background, steps));
  return game.open<Page>(world, key);
}

}  // namespace fennimo
