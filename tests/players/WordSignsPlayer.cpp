/*
 * Sorts the row one piece a call through putOnePieceInPlace, while the page has touch enabled.
 */
#include "pages/abc/Parole2Page.h"
#include "players/Player.h"
#include "players/ReorderPlayer.h"

namespace fennimo {
namespace {

const bool enrolled = enrolPlayer<Parole2Page>(Fit::Page, [](Game& game, Parole2Page& page) {
  if (page.getTouchEnabled()) putOnePieceInPlace(game, page.getRow());
});

}  // namespace
}  // namespace fennimo
