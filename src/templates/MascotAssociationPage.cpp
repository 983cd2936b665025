/*
 * Ties the mascot to the drag: its random idling stops when a touch begins and resumes when it
 * ends, and a wrong match sends it `INPUT_NO`.
 */
#include "templates/MascotAssociationPage.h"

namespace fennimo {

void MascotAssociationPage::eventAssociationTouchBegan(AssociationObject* a) {
  a->setVisible(false);
  mascot_->setRandomIdleEnabled(false);
  playSound("detach.mp3");
}

void MascotAssociationPage::eventAssociationTouchEnded(AssociationObject*) {
  mascot_->setRandomIdleEnabled(true);
}

void MascotAssociationPage::eventAssociationUncorrected(AssociationObject*, AssociationObject*) {
  mascot_->handleInput(INPUT_NO);
}

}  // namespace fennimo
