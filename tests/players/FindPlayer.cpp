#include "players/FindPlayer.h"

#include "players/Player.h"

namespace fennimo {
namespace {

const bool enrolled = enrolPlayer<TrovaBasePage>(
    Fit::Template, [](Game& game, TrovaBasePage& page) { tapAnswer(game, page, true); });

}  // namespace

bool tapAnswer(Game& game, const TrovaBasePage& page, bool right) {
  if (!page.getTouchActive() || !page.getCurrentObjA()) return false;
  const Rect window{{0, 0}, page.getScreenSize()};
  for (const auto& candidate : page.getAssObjectListB()) {
    const Vec2 middle = candidate->convertToWorldSpace(candidate->getContentSize().middle());
    const bool isRight = candidate->getIdObj() == page.getCurrentObjA()->getIdObj();
    if (isRight == right && window.contains(middle) && page.getAssObject(middle) == candidate) {
      game.tap(middle);
      return true;
    }
  }
  return false;
}

}  // namespace fennimo
