#pragma once

#include "pages/common/ReorderRow.h"
#include "pages/numbers/NumbersPage.h"

namespace fennimo {

/// Put the numbers in order with the barn owl ("barbagianni"). Numbered pieces stand shuffled along the
/// bottom of the screen with the owl on piece 1; the child slides them sideways until they read from 1 up,
/// and the owl hops along the row counting. The rounds only say how often to play; the first gives the number
/// of pieces.
class AssociationBarbagianniPage : public NumbersPage {
 public:
  /// As many pieces as there are pictures.
  static constexpr int kMostPieces = 10;

  bool init() override;
  void update(float seconds) override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

  const ReorderRow& getRow() const { return row_; }
  /// False from the moment the row is in order until the next round has mixed it.
  bool acceptsTouches() const { return acceptsTouches_; }

 protected:
  bool nextStep() override;

 private:
  void buildRow(int count);
  void countAlong();
  void endSequenceJumpUp();

  ReorderRow row_;
  bool acceptsTouches_ = true;
};

}  // namespace fennimo
