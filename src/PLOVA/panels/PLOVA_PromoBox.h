#pragma once

#include <string>

#include "PLOVA/layers/PLOVA_PanelLayer.h"

namespace fennimo {

/// The popup of the current promotion banner: one large button behind the parental gate.
class PLOVA_PromoBox : public PLOVA_PanelLayer {
 public:
  /// The banner is fitted into `percent` of the screen. `create` gives null when `image` cannot be shown.
  PLOVA_PromoBox(std::string image, float percent) : image_(std::move(image)), percent_(percent) {}

  bool init() override;

 private:
  void addCloseButton();
  void onBannerClick();

  std::string image_;
  float percent_;
};

}  // namespace fennimo
