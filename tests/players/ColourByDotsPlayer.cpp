/*
 * Colours a picture one area a move: it lists the areas still to do, picks one, changes the colour
 * by its button if need be and taps the dot. Colour numbers count from 1 in both the palette
 * lookup and the button choice.
 */
#include "players/ColourByDotsPlayer.h"

#include "PLOVA/controls/PLOVA_Button.h"
#include "players/Player.h"

namespace fennimo {
namespace {

const bool enrolled = enrolPlayer<ColourByDotsPage>(Fit::Template, colourOneDot);

}  // namespace

int numberOfColour(const ColourByDotsPage& page, Color color) {
  const Palette& palette = page.getPalette();
  // A colour at index 2 gives 3; one missing from a palette of 8 gives 9.
  return static_cast<int>(std::ranges::find(palette, color, &PaletteColor::color) - palette.begin()) + 1;
}

std::optional<ColourJob> areaToColour(ColourByDotsPage& page, bool ofCurrentColour) {
  for (const ColourJob& job : areasToColour(page.getPicture())) {
    if ((job.color == page.getCurrentColor()) == ofCurrentColour) return job;
  }
  return std::nullopt;
}

bool chooseColourButton(Game& game, ColourByDotsPage& page, int number) {
  const auto& buttons = page.getColorButtons();
  if (number < 1 || number > static_cast<int>(buttons.size()) || !buttons[number - 1]) return false;
  game.tap(*buttons[number - 1]);
  return page.getCurrentColorIndex() == number;
}

void colourOneDot(Game& game, ColourByDotsPage& page) {
  const std::vector<ColourJob> jobs = areasToColour(page.getPicture());
  if (jobs.empty()) return;
  // An area of the current colour goes first, which saves a tap on a button.
  const auto sameColor = std::ranges::find(jobs, page.getCurrentColor(), &ColourJob::color);
  const ColourJob job = sameColor == jobs.end() ? jobs.front() : *sameColor;
  if (page.getCurrentColor() != job.color) {
    // Without the right colour the dot is left alone, and a later move starts afresh.
    if (!chooseColourButton(game, page, numberOfColour(page, job.color))) return;
  }
  game.tap(job.point);
  game.wait(0.4f);  // and watches the balloon burst
}

}  // namespace fennimo
