#include "players/ColourByDotsPlayer.h"

#include "PLOVA/controls/PLOVA_Button.h"
#include "players/PaintPlayer.h"
#include "players/Player.h"

namespace fennimo {
namespace {

const bool enrolled = enrolPlayer<ColourByDotsPage>(Fit::Template, colourOneDot);

}  // namespace

bool chooseColourButton(Game& game, ColourByDotsPage& page, int number) {
  const auto& buttons = page.getColorButtons();
  if (number < 1 || number > static_cast<int>(buttons.size()) || !buttons[number - 1]) return false;
  game.tap(*buttons[number - 1]);
  return page.getCurrentColorIndex() == number;
}

void colourOneDot(Game& game, ColourByDotsPage& page) {
  const std::vector<ColourJob> jobs = areasToColour(page.getPicture());
  if (jobs.empty()) return;
  const auto sameColor = std::ranges::find(jobs, page.getCurrentColor(), &ColourJob::color);
  const ColourJob job = sameColor == jobs.end() ? jobs.front() : *sameColor;
  if (page.getCurrentColor() != job.color) {
    const auto entry = std::ranges::find(page.getPalette(), job.color, &PaletteColor::color);
    const int number = static_cast<int>(entry - page.getPalette().begin()) + 1;
    if (!chooseColourButton(game, page, number)) return;
  }
  game.tap(job.point);
  game.wait(0.4f);  // and watches the balloon burst
}

}  // namespace fennimo
