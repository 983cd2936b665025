#pragma once

#include <optional>
#include <vector>

#include "PLOVA/controls/PLOVA_ScrollTouchObject.h"
#include "engine/widgets/ScrollView.h"

namespace fennimo {

/// A scrolling row or column of tappable pictures, placed by its bottom-left corner. It lays its items out
/// and tells a tap from a scroll.
class PLOVA_ScrollViewLayer : public ScrollView {
 public:
  using Item = PLOVA_ScrollTouchObject;
  using Items = std::vector<RefPtr<Item>>;

  PLOVA_ScrollViewLayer(Size viewSize, ScrollDirection direction) : ScrollView(viewSize, direction) {}

  // The layout. Set these before `loadObjects`.

  /// The fraction of the strip's thickness left empty around the items; 0.3 by default.
  void setPercBordo(float fraction) { percBordo_ = fraction; }
  /// The gap between items in pixels; by default 4 % of the view's length.
  void setDistanza(float pixels) { distanza_ = pixels; }
  /// The space before the first item and after the last, as a fraction of the view's length.
  void setMargin(float fraction) { margin_ = fraction; }
  /// Shrinks items so that at least `count` fit in the view.
  void setNumeroOggetti(int count) { numeroOggetti_ = count; }
  /// Limits the height of a column's items to this fraction of its width.
  void setPercObjMaxHeight(float fraction) { percObjMaxHeight_ = fraction; }

  /// Replaces the items; null ones are left out. A row runs from the left and starts there. A column runs
  /// from the bottom and starts at its top.
  void loadObjects(Items items);
  const Items& getImages() const { return images_; }
  /// Takes all items away.
  void cleanScroll();
  /// Forgets the item under the finger, whose release then goes unreported.
  void resetScroll() { currentItem_ = nullptr; }
  /// Acts as if item `index` had been tapped, but for the press look.
  void selectObject(int index);

  void setSelectorPress(Selector<Item> selector) { pressed_ = std::move(selector); }
  void setSelectorHold(Selector<Item> selector) { held_ = std::move(selector); }
  /// Called with a tapped item.
  void setSelectorRelease(Selector<Item> selector) { released_ = std::move(selector); }

  /// Whether it ticks as the items pass.
  bool getEnableSound() const { return enableSound_; }
  void setEnableSound(bool enable) { enableSound_ = enable; }
  /// True gives up a touch that moves across the strip, so that the page can make a drag of it.
  void setStopScrollWhenDifferentDirection(bool stop) { stopScrollWhenDifferentDirection_ = stop; }
  /// False heeds only the first finger.
  void setEnableMultitouch(bool enable) { enableMultitouch_ = enable; }

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

 protected:
  void scrollViewDidScroll() override;

 private:
  /// The part of `v` in the scroll direction; 0 for a strip that scrolls both ways.
  float along(Vec2 v) const;
  float along(Size size) const { return along(size.at(1, 1)); }
  bool isVertical() const { return getDirection() == ScrollDirection::Vertical; }
  bool heeds(int touchId) const { return enableMultitouch_ || touchId <= 0; }
  bool runsAcross(Vec2 move) const;

  void fit(Item& item) const;
  float place(Item& item, float offset) const;
  void connect(Item* item);
  void pressItem(Item* item);
  void holdItem(Item* item);
  void releaseItem(Item* item);
  void dropSelection();
  void endTouch();

  Items images_;
  RefPtr<Item> currentItem_;
  Selector<Item> pressed_;
  Selector<Item> held_;
  Selector<Item> released_;
  std::optional<float> distanza_;
  std::optional<float> deltaSound_;  ///< Pixels from one tick to the next.
  float percBordo_ = 0.3f;
  float percObjMaxHeight_ = 0;
  float margin_ = 0.1f;
  int numeroOggetti_ = 0;
  Vec2 touchStart_;
  Vec2 touchPrevious_;
  Vec2 touchCurrent_;
  int lastOffset_ = 0;
  int scrolledSinceTick_ = 0;
  bool touchExit_ = true;  ///< The strip ignores the touch: it is outside, over, or given up.
  bool holdFired_ = false;
  bool enableSound_ = false;
  bool stopScrollWhenDifferentDirection_ = false;
  bool enableMultitouch_ = false;
};

}  // namespace fennimo
