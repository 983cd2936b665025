/*
 * Plays rounds in which a traced route becomes the mascot's flight path. nextStep() lays out the
 * crocodiles, the prize and the mascot, eventLevelEnded() sends the mascot along the route, and
 * endPercorso() starts the next round after the landing. Beside the rounds runs
 * startRndAnimCoccodrilli(), a loop that picks from snappers_, which placeCrocodiles() refills
 * each round.
 */
#include "pages/jungle/LineeScappaPage.h"

#include "core/data/modelPackConfigCoccodrilli.h"
#include "pages/common/TracingEffects.h"

namespace fennimo {

bool LineeScappaPage::init() {
  if (!LineeRetteBasePage::init()) return false;
  playTheme("maintheme_4.mp3");
  loadSfondo();
  mascot_ = addMascot(*this, {.skeleton = "skin_CERCHIO_Jungle",
                              .skin = "fenicottero",
                              .scale = 0.1f * getSfondo()->getScale(),
                              .at = {0.5f, 0.5f},
                              .mirrored = true,
                              .z = 1});
  addCelebration({.pictures = balloonSet("mare", 6)});
  mascot_->startFSM();
  setLineScale(160);
  setShowArrowAnyPoint(true);
  setClearPaintAtEnd(false);
  nextStep();
  // Call this once only: each run schedules the next, so a second call would set a second loop
  // going beside the first.
  startRndAnimCoccodrilli();
  trackScreen("LineeScappa Jungle");
  return true;
}

bool LineeScappaPage::nextStep() {
  if (!LineeRetteBasePage::nextStep()) return false;
  placeCrocodiles();
  getSprPremio()->setOpacity(255);
  getSprPremio()->setPosition(getTratti().front().back());
  mascot_->setPosition(waitingPlace(getRoute(), 0.1f * getScreenSize().height));
  return true;
}

void LineeScappaPage::placeCrocodiles() {
  for (const auto& crocodile : std::exchange(crocodiles_, {})) crocodile->removeFromParent();
  modelPackConfigCoccodrilli model;
  model.loadConfiguration(getIdCurrentPercorso());
  float sumY = 0;
  for (const configCoccodrillo& record : model.coccodrilli) {
    const Vec2 position = getSfondo()->convertToWorldSpace(Vec2(record.posX, record.posY));
    Sprite* crocodile = addSprite(*this, record.img, position);
    crocodile->setScale(getSfondo()->getScale());
    crocodile->setFlippedY(record.flip);
    // Must stay the crocodile's first child, because startRndAnimCoccodrilli() finds it with
    // getChildren().front(). It is flipped separately, since flipping a sprite leaves its children
    // as they are.
    Sprite* gaping = addSprite(*crocodile, "lin_sca_coccodrillo_aperto.png", {0, 0}, 0, {0, 0});
    gaping->setFlippedY(record.flip);
    gaping->setOpacity(0);
    crocodiles_.push_back(crocodile);
    sumY += position.y;
  }

  snappers_.clear();
  // A second pass, because the mean height is known only once all are placed. With crocodiles at
  // heights 200 and 600 the mean is 400: the one at 600 is chosen if flipped, the one at 200 if
  // not flipped. With no crocodiles the loop, and so the division, is skipped.
  for (const auto& crocodile : crocodiles_) {
    const float aboveMiddle = crocodile->getPositionY() - sumY / crocodiles_.size();
    if (crocodile->isFlippedY() ? aboveMiddle > 0 : aboveMiddle < 0) snappers_.push_back(crocodile);
  }
}

void LineeScappaPage::startRndAnimCoccodrilli() {
  if (!snappers_.empty()) {
    Sprite& crocodile = *randomOf(snappers_);
    const Vec2 up = onSfondo(0, 0.03f);
    // The four moves add up to zero, so the crocodile ends where it began. Two rounds of four
    // quarter seconds last as long as the open mouth below.
    crocodile.runAction(
        repeat(sequence(moveBy(0.25f, up), moveBy(0.25f, -up), moveBy(0.25f, -up), moveBy(0.25f, up)), 2));
    crocodile.runAction(sequence(fadeOut(0), delay(2), fadeIn(0)));
    crocodile.getChildren().front()->runAction(sequence(fadeIn(0), delay(2), fadeOut(0)));
  }
  // Goes on even when there was nothing to animate, so that a later round's crocodiles get their
  // turn. The wait is no shorter than the two-second snap.
  runAfter(randomBetween(2, 4), [this] { startRndAnimCoccodrilli(); });
}

void LineeScappaPage::eventLevelEnded() {
  playSound("puff.mp3");
  // Only the landed callback leads on to the next round; nothing else here schedules it.
  flyAlong(*mascot_, {.picture = "lin_sca_fenicottero.png",
                      .scale = 10,
                      .route = getRoute(),
                      .seconds = routeSeconds(getRoute(), 0.5f * getScreenSize().height),
                      .landed = [this] { endPercorso(); }});
}

void LineeScappaPage::endPercorso() {
  cheer(*mascot_);
  mascot_->setRandomIdleEnabled(true);
  runAfter(2, [this] { nextStep(); });
}

}  // namespace fennimo
