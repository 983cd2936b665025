/*
 * Runs rounds in which creatures rise from below and homes grow in place, while the mascot dozes
 * beside them. A match puts a copy of the creature on its home and removes the original; when none
 * is left, endStep sends copies and homes off to the right and starts the next round. The mascot's
 * inputs for mistakes keep it asleep, and only the game's end wakes it.
 */
#include "pages/jungle/AssociationLogicaDormiPage.h"

namespace fennimo {

bool AssociationLogicaDormiPage::init() {
  if (!AssociationPage::init()) return false;
  playTheme("maintheme_4.mp3");
  loadSfondo();
  mascot_ = addMascot({.skeleton = "skin_ESAGONO_Jungle",
                       .skin = "panda rosso",
                       .scale = 0.15f,
                       .at = {0.3f, 0.77f},
                       .mirrored = true,
                       .z = 1});
  addCelebration({.pictures = balloonSet("stelle", 5),
                  .modality = BalloonsModality::Rising,
                  .balloonScale = 0.3f,
                  .timeSpeed = 0.6f});
  mascot_->startCloseAwakeFSM();
  nextStep();
  trackScreen("LogicaDormi Jungle");
  return true;
}

bool AssociationLogicaDormiPage::nextStep() {
  // The base is asked for a new round only when list A is empty; otherwise the objects already in
  // it are laid out.
  if (assObjectListA_.empty() && !AssociationPage::nextStep()) return false;
  stepNodes_.clear();
  for (int i = 1; const auto& creature : assObjectListA_) {
    // Starts 0.4 of the background's height below its lower edge: at a height of 1000, y is -400.
    creature->setPosition({creature->getFinalPos().x, -0.4f * sfondoSize().height});
    getSfondo()->addChild(creature, 1);
    creature->runAction(sequence(delay(0.1f * i++), backOut(moveTo(1, creature->getFinalPos()))));
  }
  // The data give a target by its top-right corner.
  for (const auto& home : assObjectListB_) {
    // Half the size is taken off to get the centre: a home of 200 by 100 given at (600, 500) goes
    // to (500, 450).
    home->placeAt(home->getFinalPos() - home->getContentSize().at(0.5f, 0.5f));
    home->setScale(0);
    getSfondo()->addChild(home);
    home->runAction(sequence(delay(0.5f), scaleTo(1, 1)));
  }
  runAction(sequence(delay(0.8f), soundEffect("slide_whistle_up.mp3")));
  return true;
}

void AssociationLogicaDormiPage::eventAssociationTouchBegan(AssociationObject* creature) {
  // The panda sleeps on: no mascot changes here.
  creature->setVisible(false);
  playSound("detach.mp3");
}

void AssociationLogicaDormiPage::eventAssociationOk(AssociationObject* creature, AssociationObject* home) {
  // The copy, not the creature, is kept for the round's end, so the original can be removed at
  // once.
  stepNodes_.push_back(addProp(creature->getFileName(), home->getFinalPos()));
  creature->removeFromParent();
  playSound("attach.mp3");
  if (assObjectListA_.empty()) endStep();
}

void AssociationLogicaDormiPage::endStep() {
  const auto leave = [this](Node& node) {
    // Goes half a background width past the right edge at its own height. Wait and move take 2 s,
    // so the nodes are gone when nextStep runs at 2.2 s.
    node.runAction(sequence(delay(1), backIn(moveTo(1, {1.5f * sfondoSize().width, node.getPositionY()})),
                            removeSelf()));
  };
  for (const auto& copy : stepNodes_) leave(*copy);
  for (const auto& home : assObjectListB_) leave(*home);
  runAction(sequence(delay(1.4f), soundEffect("flip.mp3")));
  runAfter(2.2f, [this] { nextStep(); });
}

void AssociationLogicaDormiPage::eventAssociationUncorrected(AssociationObject*, AssociationObject*) {
  mascot_->handleInput(INPUT_CLOSE_NO);
}

void AssociationLogicaDormiPage::eventGameEnded() {
  // Unlike the others, the panda keeps its random idle: it wakes up first, then dances.
  AssociationPage::eventGameEnded();
  for (BruminoInput input : {INPUT_CLOSE_OPEN, INPUT_DANCE1, INPUT_DANCE2}) mascot_->nextInput(input);
  // Two separate actions run side by side, so the panda grows while it jumps to the middle. A
  // scale of 0.15 would end at 0.18.
  mascot_->runAction(scaleTo(0.5f, 1.2f * mascot_->getScale()));
  mascot_->runAction(jumpTo(0.5f, onSfondo(0.5f, 0.5f), 0.1f * sfondoSize().height, 1));
}

}  // namespace fennimo
