/*
 * Repairs a row from left to right: each move finds the first place with the wrong tag and brings
 * the right piece there from further right, so the places before it stay sorted.
 */
#include "players/ReorderPlayer.h"

#include <algorithm>

#include "pages/numbers/AssociationBarbagianniPage.h"
#include "players/Player.h"

namespace fennimo {
namespace {

void sortTheOwlsRow(Game& game, AssociationBarbagianniPage& page) {
  if (page.getNstep() > 0 && page.acceptsTouches()) putOnePieceInPlace(game, page.getRow());
}

const bool enrolled = enrolPlayer<AssociationBarbagianniPage>(Fit::Page, sortTheOwlsRow);

}  // namespace

bool isRowStill(const ReorderRow& row) {
  return row.getHeld() < 0 && std::ranges::all_of(row.getPieces(), [](const RefPtr<Node>& piece) {
           return piece->getNumberOfRunningActions() == 0;
         });
}

void putOnePieceInPlace(Game& game, const ReorderRow& row, const RowOrder& order) {
  if (!isRowStill(row) || row.isSolved()) return;
  const Nodes& pieces = row.getPieces();
  // Without an order, place 2 wants tag 2; with {2, 0, 1} it wants tag 1.
  const auto wanted = [&](int place) { return order.empty() ? place : order.at(place); };
  int place = 0;
  while (place < std::ssize(pieces) && pieces[place]->getTag() == wanted(place)) ++place;
  if (place == std::ssize(pieces)) return;
  const int from = static_cast<int>(
      std::ranges::find_if(pieces,
                           [&](const RefPtr<Node>& piece) { return piece->getTag() == wanted(place); }) -
      pieces.begin());
  const Node& parent = *pieces[from]->getParent();
  const Vec2 grip = visibleMiddle(*pieces[from]);
  game.press(grip);
  game.move(grip + Vec2{-1, 0});
  // From place 3 to 1 the finger stops at 2, then 1. Places are in the parent's coordinates, hence
  // the conversion; the height stays the grip's.
  for (int passed = from - 1; passed >= place; --passed) {
    game.slide({parent.convertToWorldSpace(row.getPlaces()[passed]).x, grip.y}, 8);
    game.wait(0.25f);
  }
  game.release();
}

// Ends on the row's own isSolved, whatever `order` says; a row of 4 gets 16 tries at most.
void sortRow(Game& game, const ReorderRow& row, const RowOrder& order) {
  // Each piece needs a move at most, and a move may find the row still settling.
  for (int tries = 0; !row.isSolved() && tries < 4 * std::ssize(row.getPieces()); ++tries) {
    putOnePieceInPlace(game, row, order);
    game.wait(0.3f);
  }
}

}  // namespace fennimo
