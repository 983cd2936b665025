/*
 * Plays jigsaw rounds with the lists that AssociationPage builds: pieces in list A, their places
 * in list B. nextStep brings both in, and a match swaps the dragged piece for a plain sprite kept
 * in placed_. When list A runs empty, pictureDone schedules the next call of nextStep, which
 * closes the loop.
 */
#include "pages/savanna/PuzzleGnuPage.h"

#include "templates/Puzzles.h"

namespace fennimo {

bool PuzzleGnuPage::init() {
  if (!AssociationPage::init()) return false;
  playTheme("maintheme_3.mp3");
  loadSfondo();
  mascot_ = addMascot({.skeleton = "skin_QUADRATO_Savana",
                       .skin = "gnu",
                       .scale = 0.13f,
                       .at = {0.31f, 0.77f},
                       .mirrored = true,
                       .z = 1});
  addCelebration({.pictures = balloonSet("mare", 6), .balloonScale = 0.23f, .timeSpeed = 0.6f});
  mascot_->startFSM();
  nextStep();
  trackScreen("PuzzleGnu Savana");
  return true;
}

bool PuzzleGnuPage::nextStep() {
  // Pieces left in list A mean a round is still being played, so the call is refused.
  if (!assObjectListA_.empty() || !AssociationPage::nextStep()) return false;
  // The last picture's pieces have slid away with it.
  placed_.clear();
  bringPieces();
  growPlaces();
  runAfter(0.8f, [] { playSound("slide_whistle_up.mp3"); });
  // Nothing to place is all placed.
  if (assObjectListA_.empty()) pictureDone();
  return true;
}

void PuzzleGnuPage::bringPieces() {
  for (int j = 1; const auto& piece : assObjectListA_) {
    const Vec2 place = piece->getFinalPos();
    // The start lies below the lower edge: at -546 for a background 1365 high.
    piece->setPosition(place.x, -0.4f * sfondoSize().height);
    getSfondo()->addChild(piece, 1);
    piece->runAction(sequence(delay(0.1f * j++), backOut(moveTo(1, place))));
  }
}

void PuzzleGnuPage::growPlaces() {
  for (const auto& place : assObjectListB_) {
    placeByTopLeft(*place, place->getPosition());
    place->setScale(0);
    getSfondo()->addChild(place);
    place->runAction(sequence(delay(0.5f), scaleTo(1, 1)));
  }
}

// The drag moves a copy, so the piece itself is hidden meanwhile; abandonDrag shows it again.
void PuzzleGnuPage::eventAssociationTouchBegan(AssociationObject* a) {
  // The gnu goes on pulling faces while the child drags.
  a->setVisible(false);
  playSound("detach.mp3");
}

void PuzzleGnuPage::eventAssociationOk(AssociationObject* a, AssociationObject* b) {
  placed_.push_back(addProp(a->getFileName(), b->getFinalPos()));
  a->removeFromParent();
  mascot_->handleInput(BruminoObject::happynessAnimation());
  playSound("attach.mp3");
  // The base class took the piece off list A before this hook, so an empty list means this was the
  // last one.
  if (assObjectListA_.empty()) pictureDone();
}

void PuzzleGnuPage::pictureDone() {
  // Nothing slides away here. If no further round is found, nextStep returns before it clears
  // placed_, and the picture stays.
  if (getNstep() == kLastStep) {
    runAfter(1, [this] { nextStep(); });
    return;
  }
  const float away = 1.5f * sfondoSize().width;
  const auto slideAway = [away](Node& node) {
    // A second's wait and a second's slide end at 2 s, just before the next round comes at 2.2 s.
    node.runAction(sequence(delay(1), backIn(moveTo(1, {away, node.getPositionY()})), removeSelf()));
  };
  for (const auto& piece : placed_) slideAway(*piece);
  for (const auto& place : assObjectListB_) slideAway(*place);
  runAfter(1.4f, [] { playSound("flip.mp3"); });
  runAfter(2.2f, [this] { nextStep(); });
}

void PuzzleGnuPage::eventAssociationUncorrected(AssociationObject*, AssociationObject*) {
  mascot_->handleInput(INPUT_NO);
}

void PuzzleGnuPage::eventGameEnded() {
  WithMascot::eventGameEnded();
  // It hops across, below the finished picture's right.
  mascot_->runAction(jumpTo(1.75f, onSfondo(0.73f, 0.26f), 0.1f * sfondoSize().height, 4));
}

}  // namespace fennimo
