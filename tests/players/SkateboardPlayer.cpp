#include "players/SkateboardPlayer.h"

#include "PLOVA/controls/PLOVA_Button.h"
#include "PLOVA/controls/PLOVA_SkeletonNode.h"
#include "PLOVA/controls/PLOVA_TouchObject.h"
#include "players/Player.h"

namespace fennimo {
namespace {

/// Lights as many segments as the number says, with a tap on the last of them, then presses play.
void rideToTheNumber(Game& game, ContaGabbianoPage& page) {
  if (!page.isPlayAllowed() || page.hasGameEnded() || page.getCursor()->getNumberOfRunningActions() > 0)
    return;
  if (page.getLevel() != page.getTarget()) {
    game.tap(segmentPoint(page, page.getTarget()));
    return;
  }
  game.tap(playPoint(page));
}

const bool enrolled = enrolPlayer<ContaGabbianoPage>(Fit::Page, rideToTheNumber);

}  // namespace

Vec2 segmentPoint(const ContaGabbianoPage& page, int number) {
  const Sprite& segment = *page.getSegments()[number - 1];
  const Rect box = segment.getBoundingBox();
  return segment.getParent()->convertToWorldSpace({box.middle().x, box.maxY() - 0.2f * box.size.height});
}

Vec2 playPoint(const ContaGabbianoPage& page) {
  // Without its picture there is no button, and the seagull itself starts the ride.
  if (const PLOVA_Button* button = page.getPlayButton())
    return button->getParent()->convertToWorldSpace(button->getPosition());
  const PLOVA_SkeletonNode& seagull = *page.getGabbiano();
  return seagull.convertToWorldSpace(seagull.getSkeleton()->getBoundingBox().middle());
}

}  // namespace fennimo
