/*
 * Moves one penguin at a time. While the bear rests and the count is below the target, a move
 * drags the first penguin with no running action to the end of its path; otherwise it does
 * nothing.
 */
#include "players/BearPathPlayer.h"

#include <algorithm>

#include "players/Player.h"

namespace fennimo {
namespace {

void leadEnoughPenguins(Game& game, ContaOrsoPage& page) {
  if (!isBearWaiting(page)) return;
  const Nodes& penguins = page.getPathPenguins();
  for (int i = 0; i < std::ssize(penguins); ++i) {
    if (penguins[i]->getNumberOfRunningActions() == 0) return leadPenguin(game, page, i);
  }
}

const bool enrolled = enrolPlayer<ContaOrsoPage>(Fit::Page, leadEnoughPenguins);

}  // namespace

bool isBearWaiting(const ContaOrsoPage& page) {
  return page.getNstep() > 0 && !page.hasGameEnded() && page.getCount() < page.getTarget() &&
         page.getBear().getNumberOfRunningActions() == 0;
}

// `index` is not checked, so it must lie within getPathPenguins().
void leadPenguin(Game& game, const ContaOrsoPage& page, int index) {
  const Node& penguin = *page.getPathPenguins()[index];
  const Size window = page.getScreenSize();
  const Vec2 end = page.arrivalOnScreen(index);
  // The end stays one unit inside the window: at a width of 1000, an end at x 1100 becomes 999.
  game.drag(penguin.getParent()->convertToWorldSpace(penguin.getPosition()),
            {std::clamp(end.x, 1.f, window.width - 1), std::clamp(end.y, 1.f, window.height - 1)});
}

}  // namespace fennimo
