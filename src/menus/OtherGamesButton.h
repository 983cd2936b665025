#pragma once

#include "PLOVA/controls/PLOVA_KidsControlButton2.h"

namespace fennimo {

/// The button in a menu's top-right corner that carries an advert and leads to the maker's other games.
/// Every menu has one, and keeps it hidden.
class OtherGamesButton : public PLOVA_KidsControlButton2 {
 public:
  enum class Look { Upright, Wide };

  explicit OtherGamesButton(Look look = Look::Upright);
  bool init() override;

  /// Scales the button and fits it into its corner.
  void placeInCorner(float scale);
  /// Shows the next advert in place of the last.
  void updateAndReplaceAdv();

 private:
  void showAdvert(const RefPtr<Sprite>& advert);
  /// "Altri giochi" is "other games".
  void altriGiochiButtonPressed();

  Look look_;
  float advertScale_ = 1;
};

}  // namespace fennimo
