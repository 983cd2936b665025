/*
 * Finds a fish to tap and gives its middle as a point, or nothing. Both public searches go through
 * one scan of the page's fish, which applies the common conditions, and differ only in the test
 * they hand to it. The enrolled player taps just the catchable ones.
 */
#include "players/FishPlayer.h"

#include <algorithm>

#include "players/FindPlayer.h"
#include "players/Player.h"

namespace fennimo {
namespace {

Vec2 middleOf(const Node& node) { return node.convertToWorldSpace(node.getContentSize().middle()); }

// Takes the first match in the page's order. While the page takes no touches there is none,
// whatever `wanted` would say.
std::optional<Vec2> firstClear(const Iniziale2Page& page,
                               const std::function<bool(const AssociationObject&)>& wanted) {
  if (!page.getTouchActive()) return std::nullopt;
  for (const auto& fish : page.getFish()) {
    if (fish->getParent() && fish->isVisible() && wanted(*fish) && reachesPage(page, middleOf(*fish)))
      return middleOf(*fish);
  }
  return std::nullopt;
}

void catchALetterFish(Game& game, Iniziale2Page& page) {
  if (const auto point = catchablePoint(page)) game.tap(*point);
}

const bool enrolled = enrolPlayer<Iniziale2Page>(Fit::Page, catchALetterFish);

}  // namespace

std::optional<Vec2> catchablePoint(const Iniziale2Page& page) {
  return firstClear(page, [&page](const AssociationObject& fish) { return page.canBeCaught(fish); });
}

std::optional<Vec2> wrongFishPoint(const Iniziale2Page& page) {
  return firstClear(page, [&page](const AssociationObject& fish) {
    const Vec2 middle = middleOf(fish);
    return fish.getIdObj() < Iniziale2Page::kLetterFishId &&
           std::ranges::none_of(page.getFish(), [&](const auto& other) {
             // A fish that shares this point with a letter fish is passed over, as the tap might
             // count for the other one.
             return other->getIdObj() >= Iniziale2Page::kLetterFishId &&
                    other->getWorldBoundingBox().contains(middle);
           });
  });
}

}  // namespace fennimo
