/*
 * Sets the scene for the word tiles and makes them hop from their slots to their final places. The
 * mascot and the celebration are in place before the first round starts.
 */
#include "pages/abc/Parole1Page.h"

namespace fennimo {

bool Parole1Page::init() {
  if (!WordTilesPage::init()) return false;
  playTheme("maintheme_2.mp3");
  loadSfondo();
  mascot_ = addLetterMascot(*getSfondo(), getIdPimbo(),
                            {.scale = 0.13f, .at = {0.25f, 0.2f}, .mirrored = true, .z = 1});
  mascot_->startFSM();
  addCelebration(abcCelebration(BalloonsModality::Rising, 0.3f, 0.6f));
  nextStep();
  sayWordGameOpening(*this);
  trackScreen("Parole1 ABC");
  return true;
}

void Parole1Page::bringTiles() {
  const float jumpHeight = 0.1f * sfondoSize().height;
  for (int i = 0; const auto& tile : assObjectListA_) {
    // Needs a slot for each tile, as both lists go by the same index. The third tile jumps after 1
    // + 0.15 * 2 = 1.3 s.
    tile->setPosition(getSlotPositions()[i]);
    tile->runAction(sequence(delay(1 + 0.15f * i++), jumpTo(0.6f, tile->getFinalPos(), jumpHeight, 1),
                             soundEffect("tic.mp3")));
  }
}

}  // namespace fennimo
