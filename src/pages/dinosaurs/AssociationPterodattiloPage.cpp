/*
 * Runs an association game in rounds, each laid out on one clock: volcanoes, earthquake, fright
 * and stones are all timed from the round's start value. What a round puts on the background is
 * also listed in `stepNodes_`, which the next round clears away. Apart from the rounds, a timer
 * that renews itself looks for a volcano to erupt, and finds the eruptions by their tag.
 */
#include "pages/dinosaurs/AssociationPterodattiloPage.h"

#include "core/effects/Earthquake.h"
#include "engine/scene/ParticleSystem.h"
#include "pages/common/StepNodes.h"

namespace fennimo {

bool AssociationPterodattiloPage::init() {
  if (!AssociationPage::init()) return false;
  playTheme("maintheme_3.mp3");
  loadSfondo();
  mascot_ = addMascot({.skeleton = "skin_ROMBO_Dinosaurs",
                       .skin = "pterodattilo",
                       .scale = 0.15f,
                       .at = {0.74f, 0.18f},
                       .z = 1});
  // The nest ("nido") is behind the mascot.
  addProp("Associa_pterodattilo_nido.png", mascot_->getPosition());
  addCelebration({.pictures = balloonSet("fossile", 5),
                  .modality = BalloonsModality::Crossing,
                  .balloonScale = 0.26f,
                  .explosionScale = 0.2f,
                  .timeSpeed = 0.4f});
  mascot_->startCloseFSM();
  nextStep();
  // Started once, here: each call renews itself, so another start per round would run a second
  // chain of eruptions beside the first.
  runAfter(2, [this] { startEmitterVulcano(); });
  trackScreen("AssociaPterodattilo Dinosaurs");
  return true;
}

bool AssociationPterodattiloPage::nextStep() {
  if (!AssociationPage::nextStep()) return false;
  if (!stepNodes_.empty()) {
    // Has to come before the new nodes are added below, or they would shrink away with the old
    // ones. In the first round the list is empty and this is skipped.
    shrinkAway(stepNodes_);
    runAction(sequence(delay(0.6f), soundEffect("flip.mp3")));
    // A happy face, then back to sleep until the next earthquake.
    cheer(*mascot_);
    mascot_->nextInput(INPUT_CLOSE_OPEN_BACK);
  }
  // Later rounds wait for the old volcanoes to go.
  const float start = getNstep() == 1 ? 3.5f : 5.5f;
  popUpVolcanoes(start);
  // Plays at once in the first round and after 2 s in later ones.
  runAction(sequence(delay(start - 3.5f), soundEffect("Snoring.mp3")));
  raiseFromBelow(*getSfondo(), assObjectListA_, stepNodes_, start + 2);
  wakeUp(start);
  return true;
}

void AssociationPterodattiloPage::popUpVolcanoes(float seconds) {
  for (int i = 0; const auto& volcano : assObjectListB_) {
    // Matched stones sit on the crater, above the picture's middle.
    volcano->setFinalPos(volcano->getFinalPos() + Vec2{0, 0.12f * volcano->getBoundingBox().size.height});
    // Set after the bounding box was read above, which would be empty at scale 0.
    // `startEmitterVulcano` also takes scale 0 to mean that the volcano is not up yet.
    volcano->setScale(0);
    stepNodes_.push_back(getSfondo()->addChild(volcano, 0));
    if (const auto eruption = create<ParticleSystem>("particle_vulcan.plist")) {
      eruption->setScale(1.7f);
      eruption->setPosition(pointInContent(*volcano, 0.5f, 0.6f));
      volcano->addChild(eruption, 0, kEruptionTag);
    }
    // The first volcano comes 0.8 s after `seconds`, together with the earthquake, and the others
    // 0.4 s apart: 4.3, 4.7, 5.1 in the first round.
    volcano->runAction(sequence(delay(seconds + 0.4f * float(i + 2)), elasticOut(scaleTo(0.5f, 1), 0.3f)));
    ++i;
  }
}

void AssociationPterodattiloPage::wakeUp(float seconds) {
  runEarthquake(*this, seconds + 0.8f);
  // The mascot wakes 0.3 s after the earthquake begins.
  runAfter(seconds + 1.1f, [this] {
    mascot_->nextInput(INPUT_CLOSE_OPEN);
    mascot_->nextInput(INPUT_SCARED);
  });
}

void AssociationPterodattiloPage::startEmitterVulcano() {
  float next = 0.5f;
  if (!assObjectListB_.empty()) {
    AssociationObject& volcano = *randomOf(assObjectListB_);
    auto* eruption = volcano.getChildByTag<ParticleSystem>(kEruptionTag);
    // Null for a plugged volcano, or for one whose particles could not be created; the short wait
    // then stands and another is drawn.
    if (eruption && volcano.getScale() > 0) {
      eruption->restart();
      playSound("Erupt.mp3");
      next = 6;
    }
  }
  runAfter(next, [this] { startEmitterVulcano(); });
}

void AssociationPterodattiloPage::eventAssociationOk(AssociationObject* stone, AssociationObject* volcano) {
  mascot_->setRandomIdleEnabled(true);
  // The copy joins `stepNodes_`, so it leaves with its volcano at the next round.
  stepNodes_.push_back(addProp(stone->getFileName(), volcano->getFinalPos()));
  // A volcano that takes a second stone has been plugged already.
  if (auto* eruption = volcano->getChildByTag<ParticleSystem>(kEruptionTag)) {
    // Taking the tagged child away is what marks the volcano as plugged for `startEmitterVulcano`.
    eruption->stop();
    eruption->removeFromParent();
  }
  playSound("attach.mp3");
  if (assObjectListA_.empty()) nextStep();
}

}  // namespace fennimo
