#include "pages/savanna/LogicaLeonePage.h"
#include "pages/savanna/PuzzleUpupaPage.h"
#include "players/Player.h"
#include "players/ReorderPlayer.h"

namespace fennimo {
namespace {

/// Sorts the rungs or the strips, one piece a move, while the page takes touches.
template <class Page>
void sortTheRow(Game& game, Page& page) {
  if (page.acceptsTouches()) putOnePieceInPlace(game, page.getRow());
}

const bool enrolled = enrolPlayer<LogicaLeonePage>(Fit::Page, sortTheRow<LogicaLeonePage>) &&
                      enrolPlayer<PuzzleUpupaPage>(Fit::Page, sortTheRow<PuzzleUpupaPage>);

}  // namespace
}  // namespace fennimo
