#include "pages/common/Numerals.h"
#include "pages/savanna/MusicaAntilopePage.h"
#include "players/Player.h"

namespace fennimo {
namespace {

/// Taps the thing whose number the stone in the gazelle's hand shows, low on it, where a hanging thing
/// hangs rather than its cord; then waits for the next stone, and at the end for the melody's replay.
void playTheStonesNote(Game& game, MusicaAntilopePage& page) {
  const Sprite* stone = page.getStoneInHand();
  if (!stone) return;
  const auto n = digitBeforeExtension(stone->getFileName(), FinalZero::Zero);
  const Sprite* instrument = n ? page.getInstrument(*n) : nullptr;
  if (!instrument) return;
  game.tap(instrument->convertToWorldSpace(pointInContent(*instrument, 0.5f, 0.3f)));
}

const bool enrolled = enrolPlayer<MusicaAntilopePage>(Fit::Page, playTheStonesNote);

}  // namespace
}  // namespace fennimo
