/*
 * Carries blocks to their targets with one finger: press, follow the target, let go. The page's
 * getcurrentObj() steers it all: it is set while a block is in hand, and null when none was taken
 * or the page has taken it back.
 */
#include "players/MazePlayer.h"

#include <glm/common.hpp>

#include "engine/scene/Director.h"
#include "players/Player.h"

namespace fennimo {
namespace {

constexpr int kCarryFrames = 12;

bool isFree(const RefPtr<LabirintoObject>& block) { return LabirintoPage::canBeTaken(*block); }

void clearAnyBlock(Game& game, const LabirintoPage& page) {
  if (page.getObjectsListA().empty() || page.getcurrentObj()) return;
  if (const auto& block = randomOf(page.getObjectsListA()); isFree(block)) clearBlock(game, page, *block);
}

const bool enrolled = enrolPlayer<LabirintoPage>(Fit::Template, clearAnyBlock);

}  // namespace

bool waitForBlocks(Game& game, const LabirintoPage& page) {
  return game.waitUntil([&] { return std::ranges::all_of(page.getObjectsListA(), isFree); });
}

bool pickUp(Game& game, const LabirintoPage& page, const LabirintoObject& block) {
  const Vec2 grip = block.worldPosition();
  game.press(grip);
  game.move(grip + Vec2(1, 1));
  if (page.getcurrentObj()) return true;
  // The finger is lifted here on failure, so a caller releases only after success.
  game.release();
  return false;
}

void carryTo(Game& game, const LabirintoPage& page, const LabirintoObject& target) {
  // It aims anew each frame: a bib walks with its wearer.
  for (int framesLeft = kCarryFrames; framesLeft > 0 && page.getcurrentObj(); --framesLeft) {
    // The way left is shared among the frames left: 120 units with 12 frames to go is a step of
    // 10. The last frame takes all that remains, so the finger catches up with a target that
    // moved.
    const Vec2 way = target.worldPosition() - page.getcurrentObj()->getPosition();
    game.move(glm::clamp(game.finger() + way / float(framesLeft), Vec2(0), winSize().at(1, 1)));
  }
}

void clearBlock(Game& game, const LabirintoPage& page, const LabirintoObject& block) {
  // Frames pass during the move, and the page may be replaced meanwhile; these references keep it
  // and the target alive to the end.
  const RefPtr<const Node> keepPage = &page;
  const RefPtr<LabirintoObject> target = page.targetOf(block);
  if (!target || !pickUp(game, page, block)) return;
  carryTo(game, page, *target);
  game.release();
}

bool playUntilStep(Game& game, const LabirintoPage& page, int step) {
  const double deadline = game.seconds() + 120;
  while (page.getNstep() < step && !page.hasGameEnded() && game.seconds() < deadline) {
    clearAnyBlock(game, page);
    game.step();
  }
  // Equality is meant: a page already past `step` gives false too.
  return page.getNstep() == step;
}

}  // namespace fennimo
