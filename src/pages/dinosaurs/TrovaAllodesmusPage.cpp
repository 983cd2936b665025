/*
 * Runs the rounds of a fish hunt. After init has built the scene, nextStep sends the round's fish
 * across at staggered times. A right tap makes the fish spin, swell and fade while the others fade
 * out; a wrong one hides the fish and lets a startled twin dart off in its place.
 */
#include "pages/dinosaurs/TrovaAllodesmusPage.h"

#include <cmath>

#include "pages/common/BubbleStream.h"

namespace fennimo {
namespace {

/// How long the wanted fish waits, on top of its place in the round, so that others show first.
constexpr float kWantedFishLater = 3;
/// The startled twin's speed, in window pixels a second.
constexpr float kDartSpeed = 1000;

}  // namespace

bool TrovaAllodesmusPage::init() {
  if (!BalloonFindPage::init()) return false;
  playTheme("maintheme_2.mp3");
  loadSfondo();
  mascot_ = addMascot({.skeleton = "skin_ROMBO_Dinosaurs",
                       .skin = "allodesmus",
                       .scale = 0.2f,
                       .at = {0.26f, 0.14f},
                       .mirrored = true,
                       .z = 1});
  mascot_->startFSM();
  addSpeechBalloon("Trova_snorkeling_balloon.png", {0.24f, 0.41f}, 1);
  startBubbleStream(*this, {.stem = "Trova_snorkeling_bolla", .count = 8});
  nextStep();
  addCelebration({.pictures = balloonSet("balloons_", 6),
                  .modality = BalloonsModality::Rising,
                  .balloonScale = 0.3f,
                  .timeSpeed = 0.6f});
  trackScreen("TrovaAllodesmus Dinosaurs");
  return true;
}

bool TrovaAllodesmusPage::nextStep() {
  if (!BalloonFindPage::nextStep()) return false;
  const int wanted = getCurrentObjA()->getIdObj();
  for (int i = 0; const auto& fish : getAssObjectListB()) {
    addToStep(fish);
    // Fish start half a second apart in list order, the wanted one three seconds later still: as
    // the third it starts at 2 * 0.5 + 3 = 4 s.
    const float start = 0.5f * static_cast<float>(i++) + (fish->getIdObj() == wanted ? kWantedFishLater : 0);
    crossing_.startFishAfter(*fish, start);
  }
  return true;
}

void TrovaAllodesmusPage::eventAssociationOk(AssociationObject* wanted, AssociationObject* fish) {
  BalloonFindPage::eventAssociationOk(wanted, fish);
  // Ends what the fish was doing, so that the spin and the swelling do not compete with its swim.
  fish->stopAllActions();
  fish->runAction(rotateBy(1, fish->isFlippedX() ? -360 : 360));
  // Runs beside the spin for 2.1 s in all; the scale goes back to 1 only once the fish has faded
  // out.
  fish->runAction(sequence(scaleTo(0.5f, 1.5f), scaleTo(0.5f, 1), scaleTo(0.5f, 1.5f), fadeTo(0.5f, 0),
                           scaleTo(0.1f, 1)));
  for (const auto& other : getAssObjectListB()) {
    if (other.get() == fish) continue;
    other->stopAllActions();
    other->runAction(fadeOut(0.5f));
  }
}

void TrovaAllodesmusPage::eventAssociationUncorrected(AssociationObject*, AssociationObject* fish) {
  // A fish already startled swims on unseen until its next crossing.
  if (!fish->isVisible()) return;
  // A name too short to lose its extension has no twin, and the fish stays as it is.
  if (const auto twin = tryDerivedName(fish->getFileName(), "_click.png")) {
    fish->setVisible(false);
    dartAway(*fish, *twin);
  }
  playSound(oneOfSounds("colpito_", 6));
}

// The twin lives in the background, but its way out is measured in world space, so that kDartSpeed
// holds whatever the background's scale. In a window 1000 wide, a twin 100 wide that starts at 300
// and swims right leaves at 1100: 800 pixels, 0.8 s.
void TrovaAllodesmusPage::dartAway(const AssociationObject& fish, const std::string& picture) {
  Node& sea = *getSfondo();
  Sprite* twin = addSprite(sea, picture, fish.getPosition(), fish.getLocalZOrder());
  twin->setFlippedX(fish.isFlippedX());
  const float width = twin->getWorldBoundingBox().size.width;
  const Vec2 from = twin->convertToWorldSpace(twin->getContentSize().middle());
  const float exitX = crossing_.swimsRight(fish) ? getScreenSize().width + width : -width;
  const float seconds = std::abs(exitX - from.x) / kDartSpeed;
  // Only x is converted back; y stays the twin's own, so it leaves on a level line.
  const Vec2 exit{sea.convertToNodeSpace({exitX, from.y}).x, twin->getPositionY()};
  twin->runAction(sequence(delay(0.5f), moveTo(seconds, exit), removeSelf()));
  // The wobble never ends, so a callback starts it apart from the finite sequence above, whose
  // removeSelf takes the twin away.
  twin->runAction(sequence(delay(0.5f), callWithNode([](Node& node) {
                             node.runAction(
                                 repeatForever(sequence(skewBy(0.2f, -4, -4), skewBy(0.2f, 4, 4))));
                           })));
}

}  // namespace fennimo
