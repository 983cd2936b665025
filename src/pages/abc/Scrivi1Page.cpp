#include "pages/abc/Scrivi1Page.h"

namespace fennimo {

bool Scrivi1Page::init() {
  if (!openLetterFrame("maintheme_1.mp3")) return false;
  // It comes from beyond the background's right edge.
  mascot_ = addLetterMascot({.scale = 0.15f, .at = {1.2f, 0.65f}, .z = 1});
  dressForFlight(*mascot_);
  mascot_->runAction(sequence(delay(0.5f), easeOut(moveTo(1, onSfondo(0.73f, 0.6f)), 2), bob()));
  addTracingCelebration(BalloonsModality::Falling);
  setTrattImagePosition(getscreenMiddle());
  startFrame("Scrivi1 ABC");
  sayPhrases(*this, {1});
  return true;
}

void Scrivi1Page::eventLevelEnded() {
  showFinishedLetter();
  // The letter's name, its cheer, or both.
  praiseThenNextStep(43 + randomBelow(3));
}

}  // namespace fennimo
