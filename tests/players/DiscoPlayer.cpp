/*
 * Plays a page without an end, which is why it enrols with Ending::None. Each move makes one
 * random choice and then rests; a choice whose bar, ball or instrument is absent only rests.
 */
#include "players/DiscoPlayer.h"

#include "PLOVA/controls/PLOVA_Button.h"
#include "engine/base/Random.h"
#include "pages/numbers/SoundObject.h"
#include "players/Player.h"

namespace fennimo {
namespace {

/// A free play: a bar, a slide over a few bars, an instrument or the ball, and then a rest.
void playTheDisco(Game& game, GamesLucertolaPage& page) {
  const int bars = std::ssize(page.getBars());
  constexpr GamesLucertolaPage::Instrument kInstruments[] = {
      GamesLucertolaPage::kLeftSpeaker, GamesLucertolaPage::kRightSpeaker, GamesLucertolaPage::kFirstDeck,
      GamesLucertolaPage::kSecondDeck};
  // Of six equally likely rolls, two tap a bar, one slides, one taps the ball and two reach the
  // default, an instrument.
  switch (randomBelow(6)) {
    case 0:
    case 1:
      if (bars > 0) game.tap(*page.getBars()[randomBelow(bars)]);
      break;
    case 2:
      if (bars > 0) {
        const int first = randomBelow(bars);
        // The offset runs from -3 to 3. With 10 bars, a start at 8 and an offset of 3 give 11,
        // clamped to 9.
        slideAcrossBars(game, page, first, std::clamp(first + randomBelow(7) - 3, 0, bars - 1));
      }
      break;
    case 3:
      if (const Node* ball = page.getBall()) game.tap(*ball);
      break;
    default:
      if (const Node* instrument = page.getInstrument(randomOf(kInstruments))) game.tap(*instrument);
  }
  game.wait(0.4f);
}

const bool enrolled = enrolPlayer<GamesLucertolaPage>(Fit::Page, playTheDisco,
                                                      [](GamesLucertolaPage&) { return Ending::None; });

}  // namespace

void slideAcrossBars(Game& game, const GamesLucertolaPage& page, int first, int last) {
  const auto& bars = page.getBars();
  game.press(visibleMiddle(*bars[first]));
  const int way = last >= first ? 1 : -1;
  // The loop stops one past `last`, so `last` itself is visited: from 5 to 3 it slides to 4 and 3.
  // When both are equal it does not run.
  for (int index = first + way; index != last + way; index += way) game.slide(visibleMiddle(*bars[index]), 6);
  game.release();
}

}  // namespace fennimo
