/*
 * Starts the page with its music, background and first level, puts each new level on stage and
 * answers drags and arrivals with sounds and character reactions. The background must be loaded
 * before the first step, because the maze is built from its scale.
 */
#include "templates/LabirintoFormaBasePage.h"

namespace fennimo {

bool LabirintoFormaBasePage::init() {
  if (!LabirintoPage::init()) return false;
  playTheme("maintheme_4.mp3");
  loadSfondo();
  nextStep();
  return true;
}

bool LabirintoFormaBasePage::nextStep() {
  if (!LabirintoPage::nextStep()) return false;
  // Paths and prizes are already on the page here, so these nodes are added after them.
  popUpBlocks();
  for (const auto& target : getObjectsListB()) addChild(target);
  for (BruminoObject* character : getPersonaggiList()) addChild(character);
  for (const auto& prize : getPremiList()) prize->setScale(getSfondo()->getScale());
  return true;
}

void LabirintoFormaBasePage::eventAssociationTouchBegan(LabirintoObject*) { playSound("detach.mp3"); }

void LabirintoFormaBasePage::eventAssociationOk(LabirintoObject*, LabirintoObject*) {
  playSound("attach.mp3");
}

void LabirintoFormaBasePage::eventAssociationUncorrected(LabirintoObject* block, LabirintoObject*) {
  for (BruminoObject* character : getPersonaggiList()) {
    if (character->getIdPercorso() == block->getIdPercorso()) character->handleInput(INPUT_NO);
  }
}

void LabirintoFormaBasePage::eventPercorsoEnded(BruminoObject* character) { cheer(*character); }

}  // namespace fennimo
