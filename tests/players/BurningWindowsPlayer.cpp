#include <algorithm>

#include "pages/numbers/ScriviPinguinoPage.h"
#include "players/Player.h"
#include "players/TracingPlayer.h"

namespace fennimo {
namespace {

/// Writes the number, and then puts out one lit fire a move, tapping above its foot where the flames are.
void putOutTheFires(Game& game, ScriviPinguinoPage& page) {
  if (!page.isFireMode()) {
    if (promptsATrace(page)) traceChain(game, page);
    return;
  }
  for (const auto& fire : page.getFires()) {
    if (!fire->getEnabled()) continue;
    const Rect flames = fire->getBoundingBox();
    const Size window = page.getScreenSize();
    const Vec2 at(std::clamp(flames.middle().x, 1.f, window.width - 1),
                  std::clamp(flames.minY() + 0.4f * flames.size.height, 1.f, window.height - 1));
    game.tap(at);
    return;
  }
}

const bool enrolled = enrolPlayer<ScriviPinguinoPage>(Fit::Page, putOutTheFires);

}  // namespace
}  // namespace fennimo
