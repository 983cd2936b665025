/*
 * Draws the puzzle's key first, then lets the base page build itself.
 */
#include "pages/dinosaurs/PuzzleCuccioloPage.h"

#include "templates/Puzzles.h"

namespace fennimo {

bool PuzzleCuccioloPage::init() {
  drawPuzzleKey(20, 3);
  return AssociationPuzzleStickerPage::init();
}

}  // namespace fennimo
