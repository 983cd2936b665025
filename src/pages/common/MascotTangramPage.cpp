/*
 * Sets up a tangram from the `Puzzles` data: one drawn key selects the base picture, the figure
 * and the point where they lie.
 */
#include "pages/common/MascotTangramPage.h"

#include "core/GameManager.h"
#include "templates/Puzzles.h"

namespace fennimo {

bool MascotTangramPage::init() {
  // Drawn before the base class's `init`, so that anything it looks up by key belongs to this
  // puzzle. The number of base points limits the draw.
  drawPuzzleKey(puzzles_.firstKey, std::ssize(puzzles_.basePoints));
  if (!AssociationPuzzleStickerPage::init()) return false;
  const int key = GameManager::sharedInstance().getKey();
  mascot_ = addMascot({.skeleton = puzzles_.mascot,
                       .skin = puzzles_.skin,
                       .scale = 0.15f,
                       .at = {0.27f, 0.16f},
                       .mirrored = true,
                       .z = 1});
  mascot_->startFSM();
  // With a `firstKey` of 5, key 7 takes the third base point.
  addTangram({.bar = puzzles_.bar,
              .base = fmt::format("{}{}.png", puzzles_.basePrefix, key),
              .figure = fmt::format("{}{}.png", puzzles_.figurePrefix, key),
              .position = basePoint(puzzles_.basePoints, puzzles_.firstKey, key),
              .anchor = puzzles_.anchor});
  return true;
}

void MascotTangramPage::eventAssociationUncorrected(AssociationObject* /*a*/, AssociationObject* /*b*/) {
  mascot_->handleInput(INPUT_NO);
}

}  // namespace fennimo
