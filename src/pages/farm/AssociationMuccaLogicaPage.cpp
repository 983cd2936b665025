/*
 * Builds a sorting scene in which a cart enters from the right, stops with its load and leaves on
 * the left. The base class runs the rounds; entranceX and exitX give it the ends of the cart's
 * way, and bringIn stages the load. The scene and the carrier have to stand before nextStep opens
 * the first round.
 */
#include "pages/farm/AssociationMuccaLogicaPage.h"

namespace fennimo {

bool AssociationMuccaLogicaPage::init() {
  if (!AssociationPage::init()) return false;
  playTheme("maintheme_1.mp3");
  setRadiusDistance(16);
  loadSfondo();
  addProp("log_mucche_armadio.png", {870, 770}, 0);
  addProp("log_mucche_fioriera.png", {500, 280}, 1);
  addProp("log_mucche_attrezzi.png", onSfondo(1, 1), 0, {1, 1});
  addCarrier({.picture = "log_mucche_carretto.png", .z = 1, .y = 180, .stopAt = 0.58f},
             {.skeleton = "skin_ROMBO_Farm", .skin = "toro", .scale = 0.3f, .at = {1.1f, 1.5f}, .z = -1},
             {{{1, 5, {1560, 1020}}, {6, 10, {880, 850}}, {11, 15, {470, 250}}}});
  addCelebration({.pictures = balloonSet("salato", 5)});
  mascot_->startFSM();
  nextStep();
  trackScreen("MuccaLogica Farm");
  return true;
}

float AssociationMuccaLogicaPage::entranceX() const {
  // A whole cart width past the visible edge keeps the cart fully out of sight.
  return visibleSfondo().maxX() + getCarrier()->getBoundingBox().size.width;
}

float AssociationMuccaLogicaPage::exitX() const {
  return visibleSfondo().minX() - getCarrier()->getBoundingBox().size.width;
}

void AssociationMuccaLogicaPage::bringIn(const AssociationObjects& load, bool refill) {
  // On a new round the things ride in with the cart; a refill drops them in from above.
  if (!refill) return;
  for (int i = 1; const auto& thing : load) {
    // Only y changes before the fall. The counter starts at 1, so the waits are 0.1 s, 0.2 s, 0.3
    // s and so on.
    thing->setPositionY(10 * getCarrier()->getContentSize().height);
    thing->runAction(sequence(delay(0.1f * i++), soundEffect("enterOggettiCariola.mp3"),
                              bounceOut(moveTo(1, thing->getFinalPos()))));
  }
}

}  // namespace fennimo
