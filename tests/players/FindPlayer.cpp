/*
 * Answers a find page by comparing the ids of its candidates with that of the current object:
 * equal is right, different is wrong. Only a candidate that a tap would really reach is used, and
 * the enrolled player always asks for a right one.
 */
#include "players/FindPlayer.h"

#include <algorithm>

#include "pages/common/BubbleObject.h"
#include "players/Player.h"

namespace fennimo {
namespace {

const bool enrolled = enrolPlayer<TrovaBasePage>(
    Fit::Template, [](Game& game, TrovaBasePage& page) { tapAnswer(game, page, true); });

}  // namespace

bool tapAnswer(Game& game, const TrovaBasePage& page, bool right) {
  if (!page.getTouchActive() || !page.getCurrentObjA()) return false;
  for (const auto& candidate : page.getAssObjectListB()) {
    const Vec2 middle = candidate->convertToWorldSpace(candidate->getContentSize().middle());
    const bool isRight = candidate->getIdObj() == page.getCurrentObjA()->getIdObj();
    // Pictures may overlap, so the page is asked which one it finds at this point; otherwise the
    // tap could give the opposite answer.
    if (isRight == right && candidate->isVisible() && reachesPage(page, middle) &&
        page.getAssObject(middle) == candidate) {
      game.tap(middle);
      return true;
    }
  }
  return false;
}

bool reachesPage(const PLOVA_Layer& page, Vec2 point) {
  const Rect window{{0, 0}, page.getScreenSize()};
  return window.contains(point) &&
         std::ranges::none_of(page.childrenOfType<BubbleObject>(),
                              [&](auto* bubble) { return bubble->containsWorldPoint(point); });
}

}  // namespace fennimo
