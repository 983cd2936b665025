#pragma once

#include "templates/AssociationPage.h"
#include "templates/WithMascot.h"

namespace fennimo {

/// The gnu's jigsaws: the places of a picture grow in on the board, its pieces bounce up from below, and the
/// child puts each piece into its place. A finished picture slides away for the next, but the last one stays.
class PuzzleGnuPage : public WithMascot<AssociationPage> {
 public:
  /// The round whose picture stays on the board.
  static constexpr int kLastStep = 4;

  bool init() override;

  /// The pieces put into their places in this round.
  const Nodes& getPlacedPieces() const { return placed_; }

 protected:
  bool nextStep() override;
  void eventAssociationTouchBegan(AssociationObject* a) override;
  void eventAssociationOk(AssociationObject* a, AssociationObject* b) override;
  void eventAssociationUncorrected(AssociationObject* a, AssociationObject* b) override;
  void eventGameEnded() override;

 private:
  void bringPieces();
  void growPlaces();
  /// Every piece is in its place.
  void pictureDone();

  Nodes placed_;
};

}  // namespace fennimo
