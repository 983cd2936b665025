/*
 * Solves the code page one tap a call, reading the buttons' tags afresh each time.
 */
#include "players/PiggyBankPlayer.h"

#include "PLOVA/controls/PLOVA_Button.h"
#include "players/Player.h"

namespace fennimo {
namespace {

const bool enrolled = enrolPlayer<ContaGufoPage>(Fit::Page, setCodeOrOpenDoor);

}  // namespace

void setCodeOrOpenDoor(Game& game, const ContaGufoPage& page) {
  if (page.hasGameEnded() || !page.getDoor().getEnabled()) return;
  for (int i = 0; i < ContaGufoPage::kDigits; ++i) {
    const PLOVA_Button& button = page.getCodeButton(i);
    // With code 3, 1 and tags 3, 0 the second button is tapped.
    if (button.getTag() != page.getCode()[i]) return game.tap(button);
  }
  game.tap(page.getDoor());
}

}  // namespace fennimo
