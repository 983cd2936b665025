/*
 * Two public searches share one scan of the page's stars and differ only in the predicate; the
 * player taps what the first of them finds.
 */
#include "players/StarsPlayer.h"

#include "players/Player.h"

namespace fennimo {
namespace {

std::optional<Vec2> firstInView(const Iniziale3Page& page,
                                const std::function<bool(const AssociationObject&)>& wanted) {
  if (!page.getTouchActive()) return std::nullopt;
  const Rect window{{0, 0}, page.getScreenSize()};
  for (const auto& star : page.getAssObjectListB()) {
    // Detached or wholly transparent stars are skipped before the predicate sees them.
    if (!star->getParent() || star->getOpacity() == 0 || !wanted(*star)) continue;
    const Vec2 middle = star->convertToWorldSpace(star->getContentSize().middle());
    // starAt must give this very star, as another one lying over its middle would take the tap
    // instead.
    if (window.contains(middle) && !page.getAeroplane()->getWorldBoundingBox().contains(middle) &&
        page.starAt(middle) == star)
      return middle;
  }
  return std::nullopt;
}

void tapAStarWithTheLetter(Game& game, Iniziale3Page& page) {
  if (const auto point = findableStarPoint(page)) game.tap(*point);
}

const bool enrolled = enrolPlayer<Iniziale3Page>(Fit::Page, tapAStarWithTheLetter);

}  // namespace

std::optional<Vec2> findableStarPoint(const Iniziale3Page& page) {
  return firstInView(page, [&page](const AssociationObject& star) { return page.canBeFound(star); });
}

std::optional<Vec2> otherStarPoint(const Iniziale3Page& page) {
  // Ids from kOtherStarId up mark the stars without the letter.
  return firstInView(
      page, [](const AssociationObject& star) { return star.getIdObj() >= Iniziale3Page::kOtherStarId; });
}

}  // namespace fennimo
