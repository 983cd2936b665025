#pragma once

#include "pages/common/ReorderRow.h"

namespace fennimo {

/// Any page whose child sorts a row of pieces by sliding them sideways: the touches go to the row while it
/// takes them, and `eventRowSolved` comes once the row reads right. The page fills the row and says when it
/// takes touches.
template <class Page>
class WithReorderRow : public Page {
 public:
  void update(float seconds) override {
    Page::update(seconds);
    if (rowTakesTouches_) row_.update();
  }

  bool onTouchBegan(const Touch& touch) override {
    if (!rowTakesTouches_ || row_.getHeld() >= 0) return false;
    row_.pick(touch);
    return true;
  }
  void onTouchMoved(const Touch& touch) override { row_.drag(touch); }
  void onTouchEnded(const Touch& touch) override {
    if (!row_.release(touch) || !row_.isSolved()) return;
    rowTakesTouches_ = false;
    eventRowSolved();
  }
  void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

  const ReorderRow& getRow() const { return row_; }

 protected:
  /// The row reads right; it takes no more touches until the page lets it.
  virtual void eventRowSolved() = 0;

  ReorderRow row_;
  bool rowTakesTouches_ = false;
};

}  // namespace fennimo
