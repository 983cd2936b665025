/*
 * Taps tiles in the order of the page's sequence, where getNext() is the index of the letter due.
 * The tile of that letter is the right answer, and any other white tile serves as a wrong one.
 */
#include "players/LetterSequencePlayer.h"

#include <algorithm>

#include "players/Player.h"

namespace fennimo {
namespace {

const bool enrolled =
    enrolPlayer<Special2Page>(Fit::Page, [](Game& game, Special2Page& page) { tapLetter(game, page, true); });

}  // namespace

bool isWaitingForTaps(const Special2Page& page) {
  // This bound also guards the lookup in tapLetter: with 4 letters, a getNext() of 4 means that
  // none is left to index.
  return page.getTouchActive() && page.getNext() < std::ssize(page.getSequence()) &&
         std::ranges::none_of(page.getAssObjectListB(),
                              [](const auto& tile) { return tile->getNumberOfRunningActions() > 0; });
}

bool tapLetter(Game& game, const Special2Page& page, bool right) {
  if (!isWaitingForTaps(page)) return false;
  const AssociationObject* wanted = page.getCasella(page.getSequence()[page.getNext()]);
  const auto& tiles = page.getAssObjectListB();
  const auto tile = std::ranges::find_if(tiles, [&](const auto& t) {
    return right ? t.get() == wanted : t.get() != wanted && t->getColor() == Color{255, 255, 255};
  });
  if (tile == tiles.end()) return false;
  game.tap(**tile);
  return true;
}

}  // namespace fennimo
