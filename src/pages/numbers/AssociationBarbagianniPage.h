#pragma once

#include "pages/common/WithReorderRow.h"
#include "pages/numbers/NumbersPage.h"

namespace fennimo {

/// Put the numbers in order with the barn owl ("barbagianni"). Numbered pieces stand shuffled along the
/// bottom of the screen with the owl on piece 1; the child slides them sideways until they read from 1 up,
/// and the owl hops along the row counting. The rounds only say how often to play; the first gives the number
/// of pieces.
class AssociationBarbagianniPage : public WithReorderRow<NumbersPage> {
 public:
  /// As many pieces as there are pictures.
  static constexpr int kMostPieces = 10;

  bool init() override;

  /// False from the moment the row is in order until the next round has mixed it.
  bool acceptsTouches() const { return rowTakesTouches_; }

 protected:
  bool nextStep() override;
  /// The row is in order: the owl counts along it, and the next round follows.
  void eventRowSolved() override;

 private:
  void buildRow(int count);
  void countAlong();
  void endSequenceJumpUp();
};

}  // namespace fennimo
