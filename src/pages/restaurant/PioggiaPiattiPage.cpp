/*
 * Adds two reactions to PioggiaBasePage: a colliding plate grows sixfold over three seconds, and
 * the umbrella, if there is one, disappears when the game ends.
 */
#include "pages/restaurant/PioggiaPiattiPage.h"

namespace fennimo {

bool PioggiaPiattiPage::init() {
  if (!PioggiaBasePage::init()) return false;
  trackScreen("Pioggia Restaurant");
  return true;
}

void PioggiaPiattiPage::eventPersonaggioCollide(PersonaggioRube* plate) {
  plate->getSprite()->runAction(easeIn(scaleBy(3, 6), 2));
}

void PioggiaPiattiPage::eventGameEnded() {
  PioggiaBasePage::eventGameEnded();
  if (Sprite* umbrella = getRubeNode()->getSpriteOmbrello()) umbrella->setVisible(false);
}

}  // namespace fennimo
