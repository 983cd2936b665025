/*
 * Runs a tracing game: once the route is drawn, the mascot flies along it to the prey placed at
 * its end. landed leads to endPercorso, which shows the mascot's mood and calls nextStep after 2
 * s. The step number decides whether the prey flees.
 */
#include "pages/jungle/LineeCacciaPage.h"

#include "pages/common/TracingEffects.h"

namespace fennimo {

bool LineeCacciaPage::init() {
  if (!LineeSplineBasePage::init()) return false;
  playTheme("maintheme_2.mp3");
  loadSfondo();
  mascot_ = addMascot(*this, {.skeleton = "skin_QUADRATO_Jungle",
                              .skin = "aquila",
                              .scale = 0.12f * getSfondo()->getScale(),
                              .at = {},
                              .z = 1});
  // The mascot hangs on the page, not on the background, so its perch is converted to world space
  // and its scale takes in the background's.
  perch_ = getSfondo()->convertToWorldSpace(onSfondo(0.75f, 0.73f));
  mascot_->setPosition(perch_);
  addCelebration({.pictures = balloonSet("mare", 6)});
  mascot_->startFSM();
  setTrattImagePosition(getScreenSize().at(0.45f, 0.45f));
  setClearPaintAtEnd(false);
  nextStep();
  trackScreen("LineeCaccia Jungle");
  return true;
}

bool LineeCacciaPage::nextStep() {
  if (!LineeSplineBasePage::nextStep()) return false;
  // Back to the perch, as the last flight followed the route.
  mascot_->setPosition(perch_);
  unfoldFromCorner(*getTrattImageList().front());
  placePrey(*getSprPremio(), getRoute().back(), getScreenSize());
  return true;
}

void LineeCacciaPage::eventLevelEnded() {
  playSound("puff.mp3");
  // Flight, escape and sound share this duration, which keeps them in step.
  const float seconds = routeSeconds(getRoute(), 0.7f * getScreenSize().height);
  flyAlong(*mascot_, {.picture = "lin_cac_aquila.png",
                      .scale = 8.4f,
                      .route = getRoute(),
                      .seconds = seconds,
                      .landed = [this] { endPercorso(); }});
  // In the last round the eagle still flies, but the prey stays.
  if (getNStep() < 1) return;
  Sprite& prey = *getSprPremio();
  letPreyEscape(prey, derivedName(prey.getFileName(), "_sveglio.png"), seconds, getScreenSize());
  runAction(sequence(delay(seconds + 0.5f), soundEffect("flip.mp3")));
}

void LineeCacciaPage::endPercorso() {
  mascot_->nextInput(getNStep() > 0 ? INPUT_SCARED : BruminoObject::happynessAnimation());
  mascot_->setRandomIdleEnabled(true);
  runAfter(2, [this] { nextStep(); });
}

}  // namespace fennimo
