/*
 * Plays tray-puzzle rounds with AssociationPage's pieces and hollows, and opens the first one with
 * wooden twins falling out of the hollows. stepNodes_ gathers what a round puts on the board, so
 * that nextStep can shrink it away when another round follows. Filling the last hollow calls
 * nextStep directly.
 */
#include "pages/savanna/PuzzleZebraPage.h"

#include "core/effects/Earthquake.h"
#include "engine/io/Files.h"
#include "pages/common/StepNodes.h"

namespace fennimo {

bool PuzzleZebraPage::init() {
  if (!AssociationPage::init()) return false;
  playTheme("maintheme_1.mp3");
  setRadiusDistance(12);
  loadSfondo();
  mascot_ = addMascot({.skeleton = "skin_TRIANGOLO_Savana",
                       .skin = "zebra",
                       .scale = 0.15f,
                       .at = {0.26f, 0.71f},
                       .mirrored = true,
                       .z = 1});
  addCelebration({.pictures = balloonSet("mare", 6),
                  .modality = BalloonsModality::Falling,
                  .balloonScale = 0.23f,
                  .explosionScale = 0.2f,
                  .timeSpeed = 0.3f});
  mascot_->startFSM();
  runEarthquake(*this, 0.8f);
  nextStep();
  trackScreen("PuzzleZebra Savana");
  return true;
}

bool PuzzleZebraPage::nextStep() {
  if (!AssociationPage::nextStep()) return false;
  // Comes after the check above, so the last round's picture stays on the board when no round
  // follows.
  shrinkAway(stepNodes_);
  const bool first = getNstep() == 1;
  // Each wooden twin needs a hollow of its own to fall out of: a piece beyond the hollows is left out.
  if (first && assObjectListA_.size() > assObjectListB_.size())
    assObjectListA_.resize(assObjectListB_.size());
  raiseFromBelow(*getSfondo(), assObjectListA_, stepNodes_, 1.8f);
  if (first) shakeOutWoodenPieces();
  // In the first round the hollows grow at once and are full size after 1 s, before the wood
  // starts to fall at 1.4 s. Later rounds wait 2 s.
  growHollows(first ? 0 : 2);
  runAction(sequence(delay(2.5f), soundEffect("slide_whistle_up.mp3")));
  return true;
}

void PuzzleZebraPage::shakeOutWoodenPieces() {
  for (std::size_t j = 0; j < assObjectListA_.size(); ++j) {
    const auto twin = cutName(assObjectListA_[j]->getFileName(), 4, "_legno.png");
    // A piece without a wooden picture is passed over, and its hollow starts empty.
    if (!twin || !Files::exists(*twin)) continue;
    Sprite* wood = addProp(*twin, assObjectListB_[j]->getFinalPos(), 1);
    // Runs from 0 to 1 inclusive, which spreads the falls between 1.4 and 1.7 s.
    const float r = float(random32() % 10000) / 9999;
    wood->runAction(
        sequence(delay(1.4f + 0.3f * r), moveTo(1, {wood->getPositionX(), -0.5f * sfondoSize().height})));
  }
}

void PuzzleZebraPage::growHollows(float seconds) {
  for (const auto& hollow : assObjectListB_) {
    hollow->setScale(0);
    stepNodes_.push_back(getSfondo()->addChild(hollow, 0));
    hollow->runAction(sequence(delay(seconds), elasticOut(scaleTo(1, 1), 1)));
  }
}

void PuzzleZebraPage::eventAssociationOk(AssociationObject* piece, AssociationObject* hollow) {
  mascot_->setRandomIdleEnabled(true);
  // Stored before nextStep runs, so the placed picture shrinks away with the rest of its round.
  stepNodes_.push_back(addProp(piece->getFileName(), hollow->getFinalPos()));
  playSound("attach.mp3");
  if (!assObjectListA_.empty()) return;
  cheer(*mascot_);
  nextStep();
}

void PuzzleZebraPage::eventGameEnded() {
  MascotAssociationPage::eventGameEnded();
  // Keeps the mascot's own height as the landing height, so the hops move it sideways.
  mascot_->runAction(
      jumpTo(1.75f, {0.72f * sfondoSize().width, mascot_->getPositionY()}, 0.1f * sfondoSize().height, 4));
}

}  // namespace fennimo
