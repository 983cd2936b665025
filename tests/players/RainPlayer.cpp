/*
 * Picks a drop and shifts the umbrella by one drag a call, so the choice is made anew as the drops
 * fall.
 */
#include "players/RainPlayer.h"

#include <algorithm>

#include "players/Player.h"

namespace fennimo {
namespace {

const bool enrolled = enrolPlayer<PioggiaBasePage>(Fit::Template, catchNextDrop);

}  // namespace

PersonaggioRube* nextDrop(const PioggiaBasePage& page) {
  PersonaggioRube* lowest = nullptr;
  for (PersonaggioRube& drop : page.getRubeNode()->getPersonaggi()) {
    const float y = drop.getSprite()->getPositionY();
    if (!drop.isFalling() || drop.getSaved()) continue;
    // Drops already below the umbrella's top edge are passed over, else the lowest would hide one
    // still above it.
    if (y < page.getRubeNode()->getSpriteOmbrello()->getBoundingBox().maxY()) continue;
    if (!lowest || y < lowest->getSprite()->getPositionY()) lowest = &drop;
  }
  return lowest;
}

void dragUmbrellaTo(Game& game, const PioggiaBasePage& page, float x) {
  const Sprite& umbrella = *page.getRubeNode()->getSpriteOmbrello();
  const Vec2 grip = visibleMiddle(umbrella);
  const float way = x - umbrella.getWorldBoundingBox().middle().x;
  // Clamped to keep the finger inside the window: a grip at 100 with a way of -150 ends at 1, not
  // -50.
  game.drag(grip, {std::clamp(grip.x + way, 1.f, page.getScreenSize().width - 1), grip.y});
}

void catchNextDrop(Game& game, PioggiaBasePage& page) {
  if (page.hasGameEnded()) return;
  if (const PersonaggioRube* drop = nextDrop(page))
    dragUmbrellaTo(game, page, page.getRubeNode()->getPositionCorpo(drop->getCorpo()).x);
}

}  // namespace fennimo
