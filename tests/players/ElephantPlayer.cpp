#include <algorithm>

#include "pages/savanna/GamesElefantePage.h"
#include "players/Player.h"

namespace fennimo {
namespace {

/// Drags the top boulder of a landed pile well away from it; otherwise, while the elephant holds a bomb, taps
/// a fire above its foot, where the flames are.
void fightTheFires(Game& game, GamesElefantePage& page) {
  const Size window = page.getScreenSize();
  const auto inWindow = [window](Vec2 at) {
    return Vec2(std::clamp(at.x, 1.f, window.width - 1), std::clamp(at.y, 1.f, window.height - 1));
  };
  const auto& boulders = page.getBoulders();
  if (!boulders.empty()) {
    const Sprite& top = *boulders.back();
    if (ActivityPage::canBeTaken(top)) {
      const Vec2 from = inWindow(top.getParent()->convertToWorldSpace(top.getPosition()));
      game.drag(from, inWindow(from - Vec2(0.3f * window.width, 0.3f * window.height)));
      return;
    }
  }
  if (!page.isBombReady() || page.getFires().empty()) return;
  const Rect flames = page.getFires().front()->getBoundingBox();
  game.tap(inWindow({flames.middle().x, flames.minY() + 0.4f * flames.size.height}));
}

const bool enrolled = enrolPlayer<GamesElefantePage>(Fit::Page, fightTheFires);

}  // namespace
}  // namespace fennimo
