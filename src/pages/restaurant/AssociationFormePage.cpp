/*
 * Runs a matching game in which dishes go onto silhouettes of their shape. Each round copies its
 * dishes into served_ before play, so clearStep() can still reach them all after they have been
 * matched, and slides them out to the left before calling nextStep().
 */
#include "pages/restaurant/AssociationFormePage.h"

namespace fennimo {

bool AssociationFormePage::init() {
  if (!AssociationPage::init()) return false;
  playTheme("maintheme_2.mp3");
  loadSfondo();
  addWaiter({.skeleton = "skin_QUADRATO_Restaurant",
             .skin = "pecora nera",
             .scale = 0.3f,
             .at = {0.22f, 0.3f},
             .mirrored = true,
             .z = 1},
            {.offset = {-0.4f, 1.3f}});
  addCelebration({.pictures = balloonSet("sweet_", 6), .balloonScale = 0.23f});
  startServing();
  trackScreen("Forme Restaurant");
  return true;
}

void AssociationFormePage::bringInTargets() {
  // A served dish stays on the tray, hidden, and leaves with the round.
  served_.assign(assObjectListA_.begin(), assObjectListA_.end());
  for (int i = 1; const auto& shape : assObjectListB_) {
    // Starts one background's width to the right of its place and slides back.
    shape->setPositionX(shape->getPositionX() + sfondoSize().width);
    shape->runAction(sequence(delay(0.1f * i++), backOut(moveTo(1.f, shape->getFinalPos()))));
    getSfondo()->addChild(shape);
  }
  playSound("slide_whistle.mp3");
}

void AssociationFormePage::serve(AssociationObject& dish, AssociationObject& shape) {
  putOn(dish, shape);
  playSound("attach.mp3");
  shape.removeFromParent();
}

void AssociationFormePage::clearStep() {
  // Dish i has left after 0.1 * i + 1 s, so up to six dishes are gone before the next round at 1.7
  // s.
  for (int i = 1; const auto& dish : served_)
    dish->runAction(sequence(delay(0.1f * i++), backIn(moveBy(1.f, {-sfondoSize().width, 0})), removeSelf()));
  runAction(sequence(delay(1.f), soundEffect("flip.mp3")));
  runAfter(1.7f, [this] { nextStep(); });
}

}  // namespace fennimo
