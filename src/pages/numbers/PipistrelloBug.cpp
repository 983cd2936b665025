/*
 * Builds a bug from a body and two pairs of overlays, and animates it by switching their opacity.
 * In each pair one picture shows while the other is hidden, and the flickers end as they began.
 */
#include "pages/numbers/PipistrelloBug.h"

#include <fmt/core.h>

#include "core/Layout.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"

namespace fennimo {
namespace {

constexpr float kBeat = 0.1f;  ///< Seconds of one half of a blink or of a wing beat.
constexpr int kWingBeats = 4;

/// Shows and hides a picture at once: `first`, a beat, `second`, a beat, `times` over.
ActionPtr flicker(int first, int second, int times) {
  // The fades last 0 s, so the pictures switch at once. One round takes two beats, 0.2 s, and four
  // wing beats take 0.8 s.
  return repeat(sequence(fadeTo(0, first), delay(kBeat), fadeTo(0, second), delay(kBeat)), times);
}

}  // namespace

std::string PipistrelloBug::pictureOf(BugColor color) {
  // kColor3 has the value 2 and gives picture 3.
  const int number = color >= kColor1 && color <= kColor4 ? color + 1 : 1;
  return fmt::format("games_pipis_bug_{}.png", number);
}

bool PipistrelloBug::init() {
  setPicture(pictureOf(color_));
  eyesOpen_ = addSprite(*this, "games_pipis_bug_eyes_1.png", {0, 0}, 0, {0, 0});
  eyesClosed_ = addSprite(*eyesOpen_, "games_pipis_bug_eyes_2.png", {0, 0}, 0, {0, 0});
  eyesClosed_->setOpacity(0);
  // Below the body, unlike the eyes.
  wings_ = addSprite(*this, "games_pipis_bug_wings_1.png", {0, 0}, -1, {0, 0});
  wingsOther_ = addSprite(*wings_, "games_pipis_bug_wings_2.png", {0, 0}, 0, {0, 0});
  wingsOther_->setOpacity(0);
  return true;
}

void PipistrelloBug::runAnimEyes() {
  const int blinks = (random32() & 1) + 1;
  eyesOpen_->runAction(flicker(0, 255, blinks));
  eyesClosed_->runAction(flicker(255, 0, blinks));
}

void PipistrelloBug::runAnimJump() {
  CountedThing::runAnimJump();
  wings_->runAction(flicker(0, 255, kWingBeats));
  wingsOther_->runAction(flicker(255, 0, kWingBeats));
}

void PipistrelloBug::runAnimEscape() {
  CountedThing::runAnimEscape();
  for (Sprite* overlay : {eyesOpen_.get(), eyesClosed_.get(), wings_.get(), wingsOther_.get()}) {
    // A flicker still running would set the opacity back to 255 in the middle of the fade.
    overlay->stopAllActions();
    overlay->runAction(fadeTo(kEscapeSeconds, 0));
  }
}

}  // namespace fennimo
