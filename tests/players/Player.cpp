/*
 * Gathers players as static initialisers enrol them, and finds one by page.
 */
#include "players/Player.h"

#include "engine/base/Immortal.h"

namespace fennimo {

bool Player::enrol(Player player) {
  immortal<std::vector<Player>>().push_back(std::move(player));
  return true;
}

const Player* Player::of(PLOVA_PageLayer& page) {
  const Player* best = nullptr;
  for (const Player& player : immortal<std::vector<Player>>()) {
    // Strictly greater, so among equal fits the first enrolled wins.
    if (player.plays(page) && (!best || player.fit > best->fit)) best = &player;
  }
  return best;
}

}  // namespace fennimo
