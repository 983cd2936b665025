#pragma once

#include <vector>

#include "PLOVA/panels/StoreButton.h"
#include "engine/scene/Layer.h"

namespace fennimo {

struct SwipeGesture;

/// The store panel's endless strip of banners. It moves on by itself, follows a finger, and turns one banner
/// a swipe. Only five placeholders show: the current banner, in the middle, and two on either side.
class PLOVA_Store_LoopScroll : public Layer {
 public:
  /// See `StoreButton` for `shipped`.
  PLOVA_Store_LoopScroll(Size size, std::vector<Banner> banners, bool shipped);

  bool init() override;

  /// One button a banner, or several when there are too few banners to fill the placeholders.
  const std::vector<RefPtr<StoreButton>>& getObjects() const { return objects_; }

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }
  void update(float seconds) override;

 private:
  bool addBanner(const Banner& banner);
  void setupPlaceHolder();
  /// The button that lies `offset` places to the right of the current one.
  StoreButton& placeHolder(int offset) const;
  /// Shows the button at `offset` beside its neighbour towards the middle.
  void attachPlaceHolder(int offset);
  /// Makes the neighbour to the right (1) or to the left (-1) the current banner, without moving the strip.
  void step(int direction);
  /// Makes the banner at `offset` the current one and slides it to the middle.
  void slideTo(int offset, float seconds);
  void centerPlaceHolders();
  void startAutoMove();
  void stopAutoMove();
  void didSwipe(const SwipeGesture& swipe);
  void dropPresses();

  std::vector<Banner> banners_;
  bool shipped_;
  std::vector<RefPtr<StoreButton>> objects_;
  int current_ = 0;
  bool touching_ = false;
  bool swiped_ = false;
};

}  // namespace fennimo
