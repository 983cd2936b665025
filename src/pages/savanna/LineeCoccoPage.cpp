/*
 * Plays tracing rounds in which the mascot travels the way that was traced. nextStep() takes the
 * rest point from the new way and drops the mascot onto it; eventLevelEnded() sends it along the
 * route with a splash timed for its arrival, and endPercorso() cheers and asks for the next round
 * two seconds later.
 */
#include "pages/savanna/LineeCoccoPage.h"

#include "pages/common/TracingEffects.h"

namespace fennimo {
namespace {

constexpr float kSpeed = 0.7f;  ///< Of the screen's height a second.

}  // namespace

bool LineeCoccoPage::init() {
  if (!openFrame("maintheme_1.mp3")) return false;
  mascot_ = addMascotOnPage(
      {.skeleton = "skin_ESAGONO_Savana", .skin = "coccodrillo", .scale = 0.12f, .mirrored = true, .z = 0});
  mascot_->setCascadeOpacityEnabled(true);
  addProp("Linee_coccodrillo_roccia01.png", {867, 426});
  addProp("Linee_coccodrillo_roccia02.png", {1290, 723});
  addCelebration({.pictures = balloonSet("mare", 6), .balloonScale = 0.23f});
  setTrattImagePosition(getScreenSize().at(0.45f, 0.45f));
  setClearPaintAtEnd(false);
  startFrame("LineeCocco Savana");
  return true;
}

void LineeCoccoPage::dropIn() {
  mascot_->setPosition({rest_.x, 1.3f * getScreenSize().height});
  mascot_->setOpacity(255);
  // Full opacity is restored before the move, so that the drop is seen whatever the last swim left
  // behind.
  mascot_->runAction(easeOut(moveTo(0.5f, rest_), 0.7f));
}

bool LineeCoccoPage::nextStep() {
  if (!LineeSplineBasePage::nextStep()) return false;
  unfoldFromCorner(*getTrattImageList().front());
  runAction(sequence(delay(0.2f), soundEffect("slide_whistle_up.mp3")));
  // The rest point has to be set before dropIn(), which reads it both for the start above the
  // screen and for the landing.
  rest_ = getTratti().front().front() + Vec2(0, 0.1f * getScreenSize().height);
  dropIn();
  placePrey(*getSprPremio(), getTratti().back().back(), getScreenSize());
  return true;
}

void LineeCoccoPage::eventLevelEnded() {
  playSound("puff.mp3");
  const float s = getSfondo()->getScale();
  const Sprite& prize = *getSprPremio();
  // The time follows from the route's length: 1.4 screen heights at 0.7 a second take 2 seconds.
  const float seconds = routeSeconds(getRoute(), kSpeed * getScreenSize().height);

  Sprite* splash = addSprite(*this, "Linee_coccodrillo_schizzi.png", {}, 2);
  splash->setScale(0.7f * s);
  splash->setPosition(prize.getPosition() - Vec2(0, 0.2f * splash->getContentSize().height));
  splash->setOpacity(0);
  splash->runAction(
      sequence(delay(seconds), soundEffect("tuffo.mp3"), fadeIn(0.2f), fadeOut(0.5f), removeSelf()));
  // This runs beside the sequence above with the same delay, so the splash grows while it fades
  // in, and is full size before it is removed.
  splash->runAction(sequence(delay(seconds), scaleTo(0.3f, s)));

  flyAlong(*mascot_, {.picture = "Linee_coccodrillo_pimbo01.png",
                      .scale = 8.4f,
                      .route = getRoute(),
                      .seconds = seconds,
                      .landed = [this] { endPercorso(); },
                      .takeOff = 0.2f,
                      .staysBehind = true});
}

void LineeCoccoPage::endPercorso() {
  mascot_->nextInput(BruminoObject::happynessAnimation());
  mascot_->setRandomIdleEnabled(true);
  runAfter(2, [this] { nextStep(); });
}

// rest_ still holds the last round's point, so the mascot comes down there once more for the
// ending.
void LineeCoccoPage::eventGameEnded() {
  dropIn();
  TracingFrame::eventGameEnded();
}

}  // namespace fennimo
