#include "pages/savanna/LogicaIenaPage.h"
#include "players/Player.h"

namespace fennimo {
namespace {

/// Taps the first animal still hidden behind its bush, once the page takes taps.
void tapAHiddenAnimal(Game& game, LogicaIenaPage& page) {
  if (!page.getTouchActive()) return;
  const Rect window{{0, 0}, page.getScreenSize()};
  for (const auto& creature : page.getCreatures()) {
    if (!creature->getParent() || creature->getNumberOfRunningActions() > 0) continue;
    const Vec2 middle = creature->convertToWorldSpace(creature->getContentSize().middle());
    if (window.contains(middle)) return game.tap(middle);
  }
}

const bool enrolled = enrolPlayer<LogicaIenaPage>(Fit::Page, tapAHiddenAnimal);

}  // namespace
}  // namespace fennimo
