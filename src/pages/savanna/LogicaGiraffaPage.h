#pragma once

#include <array>
#include <vector>

#include "pages/common/Carried.h"
#include "templates/CounterPage.h"
#include "templates/WithMascot.h"

namespace fennimo {

/// The giraffe's balance ("logica"): two platforms hang like the pans of a scale, an even number of blocks
/// falls onto them unevenly and the heavier one sinks. The child carries blocks one at a time from the top of
/// a stack to the other platform until both hold as many; the blocks jump away and the next round falls.
/// After the third level scale the giraffe hops to a leaf ("foglia") and eats it.
class LogicaGiraffaPage : public WithMascot<CounterPage> {
 public:
  /// A block's tag: the platform it belongs to.
  enum Side { kLeft = 1, kRight = 2 };
  /// The tag of the wait before the level check.
  static constexpr int kCheckTag = 123;
  /// The most blocks a platform holds.
  static constexpr int kSlots = 10;

  bool init() override;
  void update(float seconds) override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

  /// The blocks on a platform, bottom first; the last is the top of the stack.
  const std::vector<RefPtr<Sprite>>& getBlocks(Side side) const { return side == kLeft ? left_ : right_; }
  Sprite* getPlatform(Side side) const { return side == kLeft ? leftPlatform_ : rightPlatform_; }
  /// Where a block carried to the platform of `side` is dropped, in window pixels.
  Vec2 dropPoint(Side side) const;
  /// How near the drop point a carried block lands, in window pixels.
  float dropReach() const;
  Sprite* getDraggedBlock() const { return dragged_.get(); }
  bool isInputEnabled() const { return inputEnabled_; }

  /// The round's number of blocks from its range: even, from 2 to 10. A range of one value ("to" missing, or
  /// below "from") is its start, and an odd one alone gives the even number above it.
  static int drawTotal(int from, int to);

 protected:
  bool nextStep() override;

 private:
  /// Tilts the scale by the difference between the stacks, and readies the level check once they are even.
  void bloccoChangePosition();
  void scheduleCheck();
  /// The scale is level: the blocks jump away, and the next round or the leaf follows.
  void checkCounter();
  void jumpAway(std::vector<RefPtr<Sprite>>& blocks, bool withSound);
  /// The giraffe has reached the leaf and eats it.
  void endSequenceJumpUp();

  std::vector<RefPtr<Sprite>>& blocksOf(Side side) { return side == kLeft ? left_ : right_; }
  static Side other(Side side) { return side == kLeft ? kRight : kLeft; }
  /// Slot `i` of the platform of `side`, in the page's space.
  Vec2 slotOn(Side side, int i) const;
  /// Whether anything stands in the way of the level check.
  bool isCheckPending() const { return hasAction(kCheckTag); }

  RefPtr<Sprite> leftPlatform_, rightPlatform_, leaf_;
  Vec2 leftHome_, rightHome_;
  std::vector<RefPtr<Sprite>> left_, right_;
  Carried<Sprite> dragged_;
  bool inputEnabled_ = true;
};

}  // namespace fennimo
