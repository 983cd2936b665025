/*
 * Runs a hunt in which the mascot dashes along the traced way to a prey beside a nest. `nextStep`
 * puts the hunter a little behind the way's first point, and prey and nest at its last.
 * `eventLevelEnded` works out one travel time and shares it between the dash and the prey's
 * escape, so that the two stay in step. The landing calls `endPercorso`, which starts the next
 * round after 2 s.
 */
#include "pages/dinosaurs/LineeSimilodontePage.h"

#include <algorithm>
#include <cmath>

#include "core/Layout.h"
#include "pages/common/TracingEffects.h"

namespace fennimo {
namespace {

constexpr float kSpeed = 0.7f;  ///< Of the screen's height a second.

}  // namespace

bool LineeSimilodontePage::init() {
  if (!openFrame("maintheme_2.mp3")) return false;
  mascot_ = addMascotOnPage({.skeleton = "skin_QUADRATO_Dinosaurs",
                             .skin = "smilodonte",
                             .scale = 0.12f,
                             .at = {0.75f, 0.73f},
                             .z = 1});
  start_ = mascot_->getPosition();
  nest_ = addSprite(*this, "Linee_caccia_nido.png", {}, 0);
  nest_->setScale(getSfondo()->getScale());
  addCelebration({.pictures = balloonSet("uova", 6), .balloonScale = 0.26f, .timeSpeed = 0.4f});
  setTrattImagePosition(getScreenSize().middle());
  setClearPaintAtEnd(false);
  startFrame("LineeSimilodonte Dinosaurs");
  return true;
}

bool LineeSimilodontePage::nextStep() {
  if (!LineeSplineBasePage::nextStep()) return false;
  const Size screen = getScreenSize();
  const LineePage::Chain& first = getTratti().front();
  start_ = first.front();
  // A direction needs two points; with a single one the hunter waits on the point itself. If the
  // way sets off straight up from (300, 200) on a screen 1000 high, the hunter waits at (300,
  // 100).
  if (first.size() > 1) {
    const Vec2 way = first[1] - first[0];
    const float angle = std::atan2(way.y, way.x);
    start_ -= 0.1f * screen.height * Vec2(std::cos(angle), std::sin(angle));
  }
  mascot_->setPosition(start_);
  mascot_->getSkeleton()->setScaleX(start_.x < 0.5f * screen.width ? -1 : 1);

  unfoldFromCorner(*getTrattImageList().front());
  // The way may have several chains, so its end is the last point of the last chain, while its
  // start came from the first.
  const Vec2 end = getTratti().back().back();
  placePrey(*getSprPremio(), end, screen);
  nest_->setPosition(end);
  return true;
}

void LineeSimilodontePage::eventLevelEnded() {
  playSound("puff.mp3");
  const Size screen = getScreenSize();
  const float seconds = routeSeconds(getRoute(), kSpeed * screen.height);
  flyAlong(*mascot_, {.picture = "Linee_caccia_move.png",
                      .scale = 7,
                      .route = getRoute(),
                      .seconds = seconds,
                      .landed = [this] { endPercorso(); },
                      .mirrored = start_.x > 0.5f * screen.width});
  // At step 0 the prey stays by the nest; `endPercorso` tests the same count to choose between a
  // scared and a happy mascot.
  if (getNStep() < 1) return;

  // The prey's second picture ends in "b.png" where its first has another letter.
  Sprite& prey = *getSprPremio();
  const std::optional<std::string> awake = twinName(prey.getFileName(), 5, "b.png");
  if (!awake) return;
  letPreyEscape(prey, *awake, seconds, screen);
  // The sound comes half a second before the hunter arrives; on a dash shorter than that it plays
  // at once, as the delay is held at 0.
  runAction(sequence(delay(std::max(0.f, seconds - 0.5f)), soundEffect("flip.mp3")));
}

void LineeSimilodontePage::endPercorso() {
  mascot_->nextInput(getNStep() > 0 ? INPUT_SCARED : BruminoObject::happynessAnimation());
  mascot_->setRandomIdleEnabled(true);
  runAfter(2, [this] { nextStep(); });
}

}  // namespace fennimo
