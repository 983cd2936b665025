/*
 * Runs an outline-tracing round that ends with the finished picture shown, then shrunk away.
 * `nextStep` hides the prize and fades the outline in, and `eventLevelEnded` swaps the two and
 * sets the timer for the next round.
 */
#include "pages/dinosaurs/LineeTriceratopoPage.h"

#include "core/Motion.h"

namespace fennimo {

bool LineeTriceratopoPage::init() {
  if (!openFrame("maintheme_1.mp3")) return false;
  mascot_ = addMascot({.skeleton = "skin_ESAGONO_Dinosaurs",
                       .skin = "triceratopo",
                       .scale = 0.2f,
                       .at = {0.3f, 0.24f},
                       .mirrored = true,
                       .z = 2});
  addCelebration({.pictures = balloonSet("fossile", 5), .balloonScale = 0.26f, .timeSpeed = 0.4f});
  setTrattImagePosition(toScreen(onSfondo(0.58f, 0.57f)));
  setLineScale(0.015f * getScreenSize().height);
  startFrame("LineeTriceratopo Dinosaurs");
  return true;
}

bool LineeTriceratopoPage::nextStep() {
  if (!LineeSplineBasePage::nextStep()) return false;
  getSprPremio()->setOpacity(0);
  Sprite& outline = *getTrattImageList().front();
  outline.setOpacity(0);
  outline.runAction(fadeIn(1));
  return true;
}

void LineeTriceratopoPage::eventLevelEnded() {
  playSound("puff.mp3");
  // A quick finger may end the outline before the picture has grown to its size.
  Sprite& prize = *getSprPremio();
  // The stop has to come before the scale is set, or a growth still running would overwrite it.
  prize.stopAllActions();
  prize.setScale(getSfondo()->getScale());
  prize.setOpacity(255);
  // Scaling by 0 ends at nothing from any size. The picture is gone at 1.5 + 1 = 2.5 s, well
  // before the next round at 4 s.
  runInstead(prize, sequence(delay(1.5f), backIn(scaleBy(1, 0))));
  runAction(sequence(delay(2.1f), soundEffect("flip.mp3")));
  if (!getTrattImageList().empty()) getTrattImageList().front()->setOpacity(0);
  cheer(*mascot_);
  runAfter(4, [this] { nextStep(); });
}

}  // namespace fennimo
