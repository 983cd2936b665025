/*
 * Runs a tracing game in rounds. nextStep() hides the prize and fades in the picture to trace, and
 * eventLevelEnded() brings the prize back, throws it into the backpack and calls nextStep() again.
 * The rounds stop once the base class's nextStep() returns false.
 */
#include "pages/jungle/LineeEsploratorePage.h"

namespace fennimo {

bool LineeEsploratorePage::init() {
  setTrattImagePosition(getScreenSize().at(0.68f, 0.5f));
  setLineScale(0.015f * getScreenSize().height);
  if (!LineeSplineBasePage::init()) return false;
  playTheme("maintheme_1.mp3");
  loadSfondo();
  mascot_ = addMascot({.skeleton = "skin_ESAGONO_Jungle",
                       .skin = "elefante",
                       .scale = 0.2f,
                       .at = {0.3f, 0.57f},
                       .mirrored = true,
                       .z = 2});
  // The prize falls in between the backpack's ("zaino") two halves.
  backpack_ = getSfondo()->convertToWorldSpace(onSfondo(0.32f, 0.2f));
  // Both halves are children of the page, not of the background, so they need the world position
  // and the background's scale.
  addSprite(*this, "lin_esp_zaino_back.png", backpack_, 0)->setScale(getSfondo()->getScale());
  addSprite(*this, "lin_esp_zaino_front.png", backpack_, 2)->setScale(getSfondo()->getScale());
  addCelebration({.pictures = balloonSet("frutta", 6), .balloonScale = 0.24f});
  mascot_->startFSM();
  nextStep();
  trackScreen("LineeEsplora Jungle");
  return true;
}

bool LineeEsploratorePage::nextStep() {
  if (!LineeSplineBasePage::nextStep()) return false;
  getSprPremio()->setOpacity(0);
  getTrattImageList().front()->setOpacity(0);
  getTrattImageList().front()->runAction(fadeIn(1));
  return true;
}

void LineeEsploratorePage::eventLevelEnded() {
  playSound("puff.mp3");
  getSprPremio()->setOpacity(255);
  getSprPremio()->runAction(
      sequence(delay(1), spawn(jumpTo(1, backpack_, 0.2f * getScreenSize().height, 1), scaleTo(1, 0.2f))));
  // A quick child can finish while the one-second fade-in still runs, and it would bring the
  // picture back.
  getTrattImageList().front()->stopAllActions();
  getTrattImageList().front()->setOpacity(0);
  cheer(*mascot_);
  // The prize waits one second and flies for one, so this leaves it half a second in the backpack.
  runAfter(2.5f, [this] { nextStep(); });
}

}  // namespace fennimo
