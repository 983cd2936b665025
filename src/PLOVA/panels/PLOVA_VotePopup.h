#pragma once

#include <string>

#include "PLOVA/layers/PLOVA_PanelLayer.h"

namespace fennimo {

/// Asks for a rating of the app. The rate button is behind the parental gate; the close button is not.
class PLOVA_VotePopup : public PLOVA_PanelLayer {
 public:
  static constexpr int kTag = 8187;

  /// Writes `message` on `image`, which is shown `widthPercent` of the window wide.
  PLOVA_VotePopup(std::string message, std::string image, float widthPercent)
      : message_(std::move(message)), image_(std::move(image)), widthPercent_(widthPercent) {}

  bool init() override;

  /// Called when the rate button acts, before the popup closes.
  void setVoteButtonPressedSelector(Selector<PLOVA_VotePopup> selector) { voted_ = std::move(selector); }

 private:
  void onBtnVoteClick();

  std::string message_;
  std::string image_;
  float widthPercent_;
  Selector<PLOVA_VotePopup> voted_;
};

}  // namespace fennimo
