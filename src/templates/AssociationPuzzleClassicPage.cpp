/*
 * Lays out jigsaw rounds and reacts to the drags that the base class judges. The pieces and slots
 * are children of the outline, so their positions are in its space, while free places are drawn
 * and compared in window points. Each round first finds a resting place for every piece, then lets
 * the pieces burst from the outline's middle towards them. The last match starts the next round
 * after half a second.
 */
#include "templates/AssociationPuzzleClassicPage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/GameManager.h"
#include "templates/Puzzles.h"

namespace fennimo {
namespace {

constexpr int kPieceZ = 10;
constexpr int kScatterTries = 100;
/// From this try on a piece makes do with less room.
constexpr int kFirstCrowdedTry = 20;

/// The radius of a disc as large as the node's content.
float discRadius(const Node& node) {
  // A content of 200 by 100 gives a radius of about 80. Any scale on the node is left out.
  const Size size = node.getContentSize();
  return std::sqrt(size.width * size.height / std::numbers::pi_v<float>);
}

/// A whole coordinate at which `extent` fits into `room`; the middle when it cannot.
float randomWithin(float room, float extent) {
  // With a room of 1024 and an extent of 200 the result runs from 100 to 923.
  return std::floor(std::min(room, extent) / 2) + randomBelow(int(room - extent));
}

}  // namespace

bool AssociationPuzzleClassicPage::init() {
  if (!AssociationPage::init()) return false;
  const GameManager& game = GameManager::sharedInstance();
  playTheme("maintheme_3.mp3");
  loadSfondo();
  outline_ =
      addProp(fmt::format("puzzle_sagoma_{}_{}.png", game.getGameName(), game.getKey()), {}, 1, {0, 1});
  nextStep();
  addCelebration(puzzleCelebration())->setDisableTouchOnStart(false);
  trackScreen(fmt::format("Puzzle Classic {} {}", game.getKey(), game.getGameName()));
  return true;
}

bool AssociationPuzzleClassicPage::nextStep() {
  do {
    if (!AssociationPage::nextStep()) return false;
  } while (assObjectListA_.empty());

  // Comes before scattering, which measures from the outline's position and converts through it.
  outline_->setPosition(assObjectListA_.front()->getPosition());
  for (const auto& piece : assObjectListA_) scatter(*piece);
  // A second loop, as scattering has to compare the resting places. Here each piece's position is
  // read as the goal of its flight before the next line moves it to the middle.
  for (const auto& piece : assObjectListA_) {
    piece->runAction(sequence(delay(1), easeInOut(moveTo(1.5f, piece->getPosition()), 5)));
    piece->setPosition(pointInContent(*outline_, 0.5f, 0.5f));
  }
  for (const auto& slot : assObjectListB_) {
    slot->setVisible(false);
    placeByTopLeft(*slot, convertPoint(slot->getPosition(), *getSfondo(), *outline_));
    outline_->addChild(slot);
  }
  return true;
}

void AssociationPuzzleClassicPage::scatter(AssociationObject& piece) {
  piece.setScale(0.9f);
  const float fullRadius = discRadius(piece);
  float radius = fullRadius;
  for (int attempt = 1; attempt <= kScatterTries; ++attempt) {
    SetRandomPosition(piece);
    // From try 20 the wanted distance shrinks by 5 % a try, until try 33 brings it to about 0.49
    // of the full radius. After the last try the piece stays where it is, however crowded.
    if (attempt >= kFirstCrowdedTry && radius > fullRadius / 2) radius *= 0.95f;
    if (IsValidPosition(piece, radius)) break;
  }
  // Added only now, or the piece would find itself among the children, at distance zero, and no
  // place would pass.
  outline_->addChild(&piece, kPieceZ);
}

void AssociationPuzzleClassicPage::SetRandomPosition(AssociationObject& piece) const {
  const Size screen = getScreenSize();
  const Size size = piece.getContentSize();
  piece.setPosition(outline_->convertToNodeSpace(
      {randomWithin(screen.width, size.width), randomWithin(screen.height, size.height)}));
}

bool AssociationPuzzleClassicPage::IsValidPosition(const AssociationObject& piece,
                                                   float scatterRadius) const {
  const auto onScreen = [this](const Node& node) {
    return outline_->convertToWorldSpace(node.getPosition());
  };
  // The outline's position is in the background's pixels, yet counts as a point of the screen.
  if (distance(outline_->getPosition(), onScreen(piece)) < 0.8f * discRadius(*outline_)) return false;
  return std::ranges::none_of(outline_->getChildren(), [&](const auto& other) {
    return distance(onScreen(*other), onScreen(piece)) < scatterRadius;
  });
}

void AssociationPuzzleClassicPage::eventAssociationTouchBegan(AssociationObject*) {
  for (const auto& piece : assObjectListA_) piece->runAction(fadeOut(0.2f));
  playSound("detach.mp3");
}

void AssociationPuzzleClassicPage::eventAssociationTouchEnded(AssociationObject*) { showPieces(); }

void AssociationPuzzleClassicPage::eventAssociationOk(AssociationObject* a, AssociationObject* b) {
  showPieces();
  a->removeFromParent();
  b->setVisible(true);
  playSound("attach.mp3");
  if (assObjectListA_.empty()) runAfter(0.5f, [this] { nextStep(); });
}

void AssociationPuzzleClassicPage::showPieces() {
  for (const auto& piece : assObjectListA_) {
    // A fade still running would go on lowering the opacity set here.
    piece->stopAllActions();
    piece->setOpacity(255);
  }
}

}  // namespace fennimo
