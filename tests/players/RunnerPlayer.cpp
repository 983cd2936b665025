/*
 * Taps at most once a call: to start the run, or to change lanes when the first wanted thing ahead
 * has another height than the runner.
 */
#include "players/RunnerPlayer.h"

#include <algorithm>

#include "players/Player.h"

namespace fennimo {
namespace {

const bool enrolled = enrolPlayer<RunnerBasePage>(Fit::Template, [](Game& game, RunnerBasePage& page) {
  steerTowards(game, page, RunnerBasePage::kCoinTag);
});

bool isAlongside(const Node& thing, float x) {
  const Rect box = thing.getWorldBoundingBox();
  // Reaches half a width further left: a box from 100 to 140 counts for x between 80 and 140.
  return thing.isVisible() && box.minX() - box.size.width / 2 < x && x < box.maxX();
}

}  // namespace

std::vector<Node*> thingsAhead(const RunnerBasePage& page, int tag) {
  std::vector<Node*> ahead;
  for (Node* thing : page.getFrontLayer()->getChildren()) {
    const bool untouched = thing->isVisible() && thing->getNumberOfRunningActions() == 0;
    const bool passed = thing->getWorldBoundingBox().maxX() < page.getPersonaggio()->getPositionX();
    // The children's order is kept, and steerTowards takes the front one as the next.
    if (thing->getTag() == tag && untouched && !passed) ahead.push_back(thing);
  }
  return ahead;
}

void steerTowards(Game& game, const RunnerBasePage& page, int tag) {
  if (page.hasGameEnded()) return;
  if (!page.isPersonaggioRunning()) return game.tap(page.getscreenMiddle());

  const Node& runner = *page.getPersonaggio();
  const std::vector<Node*> ahead = thingsAhead(page, tag);
  const bool hemmedIn = std::ranges::any_of(page.getFrontLayer()->getChildren(), [&](const auto& thing) {
    return thing->getTag() == RunnerBasePage::kObstacleTag && isAlongside(*thing, runner.getPositionX());
  });
  // A running action means the runner may still be between lanes, where its height would mislead
  // the comparison below.
  if (ahead.empty() || hemmedIn || runner.getNumberOfRunningActions() > 0) return;
  if (ahead.front()->getPositionY() != runner.getPositionY()) game.tap(page.getscreenMiddle());
}

}  // namespace fennimo
