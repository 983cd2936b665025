#include "engine/base/Random.h"
#include "pages/abc/Special5Page.h"
#include "players/Player.h"

namespace fennimo {
namespace {

constexpr float kLongestPresentation = 90;  ///< Of the whole alphabet, before the first gift.
constexpr float kLongestWord = 30;          ///< From the last tap on a gift until the board is free again.

/// Waits for the board, opens the gift with three taps, waits for its word to go, and taps a tile.
void playTheBoard(Game& game, Special5Page& page) {
  const auto free = [&] { return page.takesTaps(); };
  if (!game.waitUntil(free, kLongestPresentation)) return;
  if (PLOVA_TouchObject* gift = page.getGift(); gift && gift->isVisible()) {
    for (int tap = 0; tap < 3 && gift->isVisible() && game.waitUntil(free, 2); ++tap) game.tap(*gift);
    if (!game.waitUntil(free, kLongestWord)) return;
  }
  if (!page.getTiles().empty()) game.tap(*randomOf(page.getTiles()));
  game.wait(0.5f);
}

const bool enrolled =
    enrolPlayer<Special5Page>(Fit::Page, playTheBoard, [](Special5Page&) { return Ending::None; });

}  // namespace
}  // namespace fennimo
