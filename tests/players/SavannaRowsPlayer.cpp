#include "pages/savanna/LogicaLeonePage.h"
#include "players/Player.h"
#include "players/ReorderPlayer.h"

namespace fennimo {
namespace {

const bool enrolled = enrolPlayer<LogicaLeonePage>(Fit::Page, [](Game& game, LogicaLeonePage& page) {
  if (page.acceptsTouches()) putOnePieceInPlace(game, page.getRow());
});

}  // namespace
}  // namespace fennimo
