/*
 * Runs a fishing game in rounds: shapes come out of the cheese vat and go onto their silhouettes
 * on a board. nextStep slides the board in and starts the fishing, armDown and armUp add to the
 * base page's arm moves, and clearStep slides the board out and empties it for the next round.
 */
#include "pages/farm/AssociationMuccaFormaPage.h"

namespace fennimo {

bool AssociationMuccaFormaPage::init() {
  if (!AssociationPage::init()) return false;
  playTheme("maintheme_3.mp3");
  loadSfondo();
  mascot_ = addMascot({.skeleton = "skin_TRIANGOLO_Farm",
                       .skin = "bufala",
                       .scale = 0.39f,
                       .at = {0.4f, 0.45f},
                       .mirrored = true});
  Sprite* vat = addProp("for_mucche_tino.png", onSfondo(0.4f, 0), 1, {0.5f, 0});
  cheese_ = addSprite(*vat, "for_mucche_mozzarellone.png", {85, 165}, 0, {0.5f, 0});
  board_ = addProp("for_mucche_tavola.png", {});
  // Placed only now because boardPlace reads the width of board_, which must exist first.
  board_->setPosition(boardPlace(0.5f));
  addCelebration({.pictures = balloonSet("frutta", 5), .modality = BalloonsModality::Falling});
  mascot_->startFSM();
  nextStep();
  trackScreen("MuccaForma Farm");
  return true;
}

// Counts in board widths from the visible right edge: with the edge at 1000 and a board 400 wide,
// 0.5 gives 1200 and -0.3 gives 880.
Vec2 AssociationMuccaFormaPage::boardPlace(float widths) const {
  return {visibleSfondo().maxX() + widths * board_->getContentSize().width, onSfondo(0, 0.5f).y};
}

bool AssociationMuccaFormaPage::nextStep() {
  if (!AssociationPage::nextStep()) return false;
  // As the board's children, the silhouettes slide in and out with it.
  for (const auto& silhouette : assObjectListB_) board_->addChild(silhouette);
  board_->runAction(sequence(delay(1), moveTo(1, boardPlace(isExtraWideScreen() ? -0.5f : -0.3f))));
  runAction(sequence(delay(1.3f), soundEffect("slide_whistle.mp3")));
  startFishing();
  return true;
}

void AssociationMuccaFormaPage::armDown() {
  FishingPage::armDown();
  const Vec2 rest = cheese_->getPosition();
  const Vec2 sway = pointInContent(*cheese_, 0.01f, 0);
  // Three sways of 0.4 s, by 1% of the cheese's width; each ends at rest, so the cheese does not
  // drift.
  cheese_->runAction(sequence(
      delay(0.3f),
      repeat(sequence(moveTo(0.1f, rest - sway), moveTo(0.2f, rest + sway), moveTo(0.1f, rest)), 3)));
}

void AssociationMuccaFormaPage::armUp() {
  FishingPage::armUp();
  // A shape is shown for half a second at its full size before it can be taken.
  if (AssociationObject* shape = getHeldObject()) shape->runAction(delay(0.9f));
}

void AssociationMuccaFormaPage::showPlaced(const AssociationObject& shape,
                                           const AssociationObject& silhouette) {
  // A copy on the board stands for the shape and leaves with the board.
  addSprite(*board_, shape.getFileName(), silhouette.getFinalPos());
}

void AssociationMuccaFormaPage::clearStep() {
  // The children go last, once the board has slid away.
  board_->runAction(sequence(delay(1), moveTo(1, boardPlace(0.5f)),
                             callWithNode([](Node& board) { board.removeAllChildren(); })));
}

}  // namespace fennimo
