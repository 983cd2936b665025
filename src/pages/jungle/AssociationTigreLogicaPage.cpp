/*
 * Sets up a sorting page whose carrier comes in from the left and leaves on the right, with the
 * mascot attached. The base class moves the carrier between entranceX and exitX, while bringIn
 * makes the load grow out of the net. At the game's end the mascot returns without the net.
 */
#include "pages/jungle/AssociationTigreLogicaPage.h"

namespace fennimo {

bool AssociationTigreLogicaPage::init() {
  if (!AssociationPage::init()) return false;
  playTheme("maintheme_2.mp3");
  setRadiusDistance(16);
  loadSfondo();
  const float height = sfondoSize().height;
  addProp("log_cac_gabbia.png", {650, height}, 1, {0.5f, 1});
  // The cage is drawn in two layers, at z 1 and 3, so the carrier at z 2 passes between its back
  // and its front.
  addProp("log_cac_gabbia_front.png", {650, height}, 3, {0.5f, 1});
  addProp("log_cac_baule.png", {650, 0}, 2, {0.5f, 0});
  addProp("log_cac_acquario.png", {1450, 550}, 1);
  addCarrier({.picture = "log_cac_retino.png", .z = 2, .y = 100, .stopAt = 0.5f},
             {.skeleton = "skin_CERCHIO_Jungle",
              .skin = "tigre",
              .scale = 0.2f,
              .at = {1.25f, 1.5f},
              .mirrored = true,
              .z = -1},
             {{{1, 4, {650, 200}}, {5, 8, {660, 690}}, {9, 12, {1440, 630}}}});
  addCelebration({.pictures = balloonSet("insetti", 6)});
  mascot_->startFSM();
  nextStep();
  trackScreen("LogicaCaccia Jungle");
  return true;
}

float AssociationTigreLogicaPage::entranceX() const { return -getCarrier()->getBoundingBox().size.width; }

float AssociationTigreLogicaPage::exitX() const {
  return sfondoSize().width + getCarrier()->getBoundingBox().size.width;
}

void AssociationTigreLogicaPage::bringIn(const AssociationObjects& load, bool /*refill*/) {
  // New round or refill, the things climb out of the net once it has come some way.
  for (int i = 1; const auto& thing : load) {
    // The waits are 1.2 s, 1.4 s, 1.6 s and so on. Both actions below share the same one, so a
    // thing grows while it moves.
    const float wait = 1 + 0.2f * i++;
    thing->setScale(0);
    thing->setPosition(pointInContent(*getCarrier(), 0.3f, 0.5f));
    thing->runAction(sequence(delay(wait), easeOut(moveTo(1, thing->getFinalPos()), 0.5f)));
    thing->runAction(sequence(delay(wait), easeOut(scaleTo(1, 1), 0.5f)));
  }
  runAction(sequence(delay(2), soundEffect("slide_whistle_up.mp3")));
}

void AssociationTigreLogicaPage::eventGameEnded() {
  // A repeated call stops here, before the celebration could start a second time.
  if (hasGameEnded()) return;
  SortingCartPage::eventGameEnded();
  // Only the net's own picture fades; the tiger, who belongs to the carrier, stays in view.
  getCarrier()->setOpacity(0);
}

}  // namespace fennimo
