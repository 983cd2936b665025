/*
 * Looks for balloons that a tap can reach and enrols a player that taps one with the letter. Both
 * searches share one walk over the page's balloons and differ only in the condition they pass to
 * it.
 */
#include "players/ArcheryPlayer.h"

#include <algorithm>

#include "players/Player.h"

namespace fennimo {
namespace {

/// The middle of the balloon's body, where its letter is, in window pixels.
Vec2 bodyOf(const AssociationObject& balloon) {
  return balloon.convertToWorldSpace(balloon.getContentSize().at(0.5f, 0.7f));
}

std::optional<Vec2> firstInReach(const Iniziale6Page& page,
                                 const std::function<bool(const AssociationObject&, Vec2)>& wanted) {
  if (!page.getTouchActive()) return std::nullopt;
  const Rect window{{0, 0}, page.getScreenSize()};
  for (const auto& balloon : page.getAssObjectListB()) {
    // A balloon can stay in the list after it has left the page or faded out; such a one is no
    // target.
    if (!balloon->getParent() || balloon->getOpacity() == 0) continue;
    const Vec2 point = bodyOf(*balloon);
    if (window.contains(point) && page.isInShootingArea(point) && wanted(*balloon, point)) return point;
  }
  return std::nullopt;
}

void shootABalloonWithTheLetter(Game& game, Iniziale6Page& page) {
  if (const auto point = hittablePoint(page)) game.tap(*point);
}

const bool enrolled = enrolPlayer<Iniziale6Page>(Fit::Page, shootABalloonWithTheLetter);

}  // namespace

std::optional<Vec2> hittablePoint(const Iniziale6Page& page) {
  return firstInReach(page,
                      [&page](const AssociationObject& balloon, Vec2) { return page.canBeHit(balloon); });
}

std::optional<Vec2> wrongBalloonPoint(const Iniziale6Page& page) {
  return firstInReach(page, [&page](const AssociationObject& balloon, Vec2 point) {
    // Ids from kLetterBalloonId up mark the balloons with the letter. The whole box of each of
    // these is avoided, not just its body, so an overlap cannot turn a wrong shot into a right
    // one.
    return balloon.getIdObj() < Iniziale6Page::kLetterBalloonId &&
           std::ranges::none_of(page.getAssObjectListB(), [&](const auto& other) {
             return other->getIdObj() >= Iniziale6Page::kLetterBalloonId &&
                    other->getWorldBoundingBox().contains(point);
           });
  });
}

}  // namespace fennimo
