#pragma once

#include "pages/common/WithReorderRow.h"
#include "templates/CounterPage.h"
#include "templates/WithMascot.h"

namespace fennimo {

/// The lion ("leone") and its ladder. The ladder's rungs stand shuffled with the lion on the lowest; the
/// child slides them sideways until they rise from left to right, and the lion climbs to the prize at the
/// top: food in the first two rounds, which it eats, and a crown in the third, which lands on its head. The
/// ladder is built once, as long as the first round says.
class LogicaLeonePage : public WithReorderRow<WithMascot<CounterPage>> {
 public:
  /// A ladder needs two rungs to be put in order.
  static constexpr int kFewestRungs = 2;
  /// As many rungs as there are pictures.
  static constexpr int kMostRungs = 8;
  /// From this round on the prize is the crown.
  static constexpr int kCrownRound = 3;

  bool init() override;

  /// False from the moment the ladder is in order until the next round has mixed it.
  bool acceptsTouches() const { return rowTakesTouches_; }
  /// The food or the crown. Never null.
  Sprite* getPrize() const { return prize_; }
  bool isCrownOnHead() const { return crownOnHead_; }

 protected:
  bool nextStep() override;
  /// The ladder is in order: the lion climbs it and the prize leaps up to meet it.
  void eventRowSolved() override;

 private:
  void buildLadder(int rungs);
  void climb();
  void tossPrize();
  /// The lion is at the top.
  void endSequenceJumpUp();

  RefPtr<Sprite> prize_;
  bool crownOnHead_ = false;
};

}  // namespace fennimo
