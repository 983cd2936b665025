/*
 * Plays tracing rounds behind a bush of five loose leaves. nextStep() puts the bush and the
 * outline off the screen and slides both in; eventLevelEnded() scatters the leaves, fires the
 * flash and asks for the next round after three seconds. The leaves are children of the bush,
 * found by their tags, and nextStep() undoes the rotation and the moves that the round before left
 * on them. When the game ends, the camera is let go from the mascot's hand and spins away.
 */
#include "pages/savanna/LineeCaracalPage.h"

#include <fmt/format.h>

#include "core/effects/FollowBone.h"
#include "core/effects/Mascots.h"

namespace fennimo {
namespace {

/// The caracal's hand, which holds the camera.
constexpr char kHand[] = "MANO DESTRA";

/// A random span of `least` to `least + 0.5` seconds.
float randomHalfSecond(float least) { return least + static_cast<float>(random32() % 10000) * 0.5f / 9999; }

}  // namespace

bool LineeCaracalPage::init() {
  if (!openFrame("maintheme_4.mp3")) return false;
  const float s = getSfondo()->getScale();
  const Size screen = getScreenSize();

  mascot_ = addMascotOnPage({.skeleton = "skin_TRIANGOLO_Savana",
                             .skin = "caracal",
                             .scale = 0.15f,
                             .at = {0.25f, 0.2f},
                             .mirrored = true,
                             .z = 1});
  addCelebration(
      {.pictures = balloonSet("balloons_", 6), .modality = BalloonsModality::Rising, .balloonScale = 0.3f});
  mascot_->startFSM();
  mascot_->handleInput(INPUT_ARM_UP);

  camera_ = addSprite(*this, "Linee_caracal_camera.png", {}, 1);
  camera_->setScale(s);
  followBone(*camera_, *mascot_, {kHand, {}});

  flash_ = addSprite(*this, "bg_white.png", screen.middle(), 0);
  // Width and height are stretched separately, so that the white picture covers a screen of any
  // shape.
  flash_->setScale(screen.width / flash_->getContentSize().width,
                   screen.height / flash_->getContentSize().height);
  flash_->setOpacity(0);

  // This has to come before the bush is made, because offStage() takes its height from the trace
  // image's position.
  setTrattImagePosition(screen.at(0.65f, 0.55f));
  bush_ = addSprite(*this, "Linee_caracal_foglie.png", offStage(), 0);
  bush_->setScale(s);
  // Only the bush's own opacity is set to 0; the leaves have theirs set to 255 in each round.
  bush_->setOpacity(0);
  for (int tag = 1; tag <= kLeaves; ++tag) {
    Sprite* leaf = addSprite(*bush_, fmt::format("Linee_caracal_foglie_0{}.png", tag), {}, 0, {0.5f, 0});
    // Tags run from 1 to match the picture numbers, so a leaf's entry in kLeafPlaces is its tag
    // less one.
    leaf->setTag(tag);
  }

  // The frame's start, less the mascot's, which has begun already.
  nextStep();
  trackScreen("LineeCaracal Savana");
  return true;
}

Vec2 LineeCaracalPage::offStage() const { return {1.5f * getScreenSize().width, getTrattImagePosition().y}; }

bool LineeCaracalPage::nextStep() {
  if (!LineeSplineBasePage::nextStep()) return false;
  // The background and the prize go below the bush, which is at 0, so that the leaves cover the
  // prize.
  getSfondo()->setLocalZOrder(-1);
  getSprPremio()->setLocalZOrder(-1);

  const Vec2 target = getTrattImagePosition();
  for (Node* slider :
       {static_cast<Node*>(bush_.get()), static_cast<Node*>(getTrattImageList().front().get())}) {
    slider->stopAllActions();
    slider->setPosition(offStage());
    slider->runAction(backOut(moveTo(1, target)));
  }
  const Size bush = bush_->getContentSize();
  for (int tag = 1; tag <= kLeaves; ++tag) {
    Node* leaf = bush_->getChildByTag(tag);
    leaf->stopAllActions();
    leaf->setOpacity(255);
    leaf->setRotation(0);
    const Vec2 at = kLeafPlaces[tag - 1];
    // On a bush of 400 by 300, leaf 1 with {0.43, 0.1} is put at (172, 30).
    leaf->setPosition({at.x * bush.width, at.y * bush.height});
  }
  return true;
}

void LineeCaracalPage::eventLevelEnded() {
  playSound("flip.mp3");
  getTrattImageList().front()->runAction(sequence(delay(1), fadeOut(1)));

  // Leaves 1 and 3 fall to the left, the others to the right.
  for (int tag = 1; tag <= kLeaves; ++tag) {
    Node* leaf = bush_->getChildByTag(tag);
    const float side = tag == 1 || tag == 3 ? -1.f : 1.f;
    const Size size = leaf->getBoundingBox().size;
    leaf->runAction(rotateTo(randomHalfSecond(0.5f), 45 * side));
    // The fall takes 1 to 1.5 seconds and ends one leaf's width to the side and two heights down,
    // in the bush's coordinates.
    leaf->runAction(
        moveTo(1.5f - randomHalfSecond(0), leaf->getPosition() + Vec2(side * size.width, -2 * size.height)));
  }

  mascot_->nextInput(BruminoObject::happynessAnimation());
  // The flash waits 1.5 seconds, the longest that a leaf can take to fall, so the animal is
  // uncovered by then.
  flash_->runAction(sequence(delay(1.5f), soundEffect("Flash.mp3"), fadeIn(0.1f), fadeOut(0.2f)));
  runAfter(3, [this] { nextStep(); });
}

void LineeCaracalPage::eventGameEnded() {
  TracingFrame::eventGameEnded();
  // The camera must stop following the hand first, or the bone would go on setting its position
  // against the move below.
  stopFollowingBone(*camera_);
  const Size screen = getScreenSize();
  camera_->runAction(moveTo(2, {-2 * camera_->getContentSize().width, 2 * screen.height}));
  camera_->runAction(repeatForever(rotateBy(0.8f, -360)));
}

}  // namespace fennimo
