/*
 * Moves one penguin a call until the basket holds the target number, and makes no move once it
 * does.
 */
#include "players/SealLiftPlayer.h"

#include "players/Player.h"

namespace fennimo {
namespace {

void balanceTheLift(Game& game, ContaFocaPage& page) {
  if (!isQueueReady(page)) return;
  // Counted once, before either drag, so a call never both adds and removes. With a target of 5, a
  // count of 3 adds one and 6 removes one.
  const int count = std::ssize(page.getBasketPenguins());
  if (count < page.getTarget()) addPenguin(game, page);
  if (count > page.getTarget()) removePenguin(game, page);
}

const bool enrolled = enrolPlayer<ContaFocaPage>(Fit::Page, balanceTheLift);

}  // namespace

bool isQueueReady(const ContaFocaPage& page) {
  return page.getNstep() > 0 && page.acceptsTouches() &&
         page.getWaitingPenguins().back()->getNumberOfRunningActions() == 0;
}

void addPenguin(Game& game, const ContaFocaPage& page) {
  game.drag(page.getWaitingPenguins().back()->getPosition(), page.attachPoint());
}

void removePenguin(Game& game, const ContaFocaPage& page) {
  game.drag(page.getBasketPenguins().back()->getPosition(), page.getScreenSize().at(0.9f, 0.1f));
}

}  // namespace fennimo
