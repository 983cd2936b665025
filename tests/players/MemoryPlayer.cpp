#include "pages/dinosaurs/MemoriaAnchilosauroPage.h"
#include "players/Player.h"

namespace fennimo {
namespace {

/// Turns a card face down, and once one is up, the card of the same id.
void turnAPairOver(Game& game, MemoriaAnchilosauroPage& page) {
  if (!page.getTouchActive()) return;
  const AssociationObject* first = page.getFirstCard();
  for (const auto& card : page.getCards()) {
    const bool fits = !first || (card != first && card->getIdObj() == first->getIdObj());
    if (fits && card->getParent() && !MemoriaAnchilosauroPage::isFaceUp(*card) &&
        card->getNumberOfRunningActions() == 0) {
      game.tap(*card);
      return;
    }
  }
}

const bool enrolled = enrolPlayer<MemoriaAnchilosauroPage>(Fit::Page, turnAPairOver);

}  // namespace
}  // namespace fennimo
