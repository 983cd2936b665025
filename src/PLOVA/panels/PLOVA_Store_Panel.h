#pragma once

#include <string>

#include "PLOVA/layers/PLOVA_PanelLayer.h"

namespace fennimo {

class PLOVA_Store_GridScrollViewLayer;
class PLOVA_Store_LoopScroll;
class StoreButton;

/// The maker's other apps: a header, a strip of banners and a grid of icons, from the fetched list when it is
/// complete and else from the shipped one. The parental gate is asked once each time the panel opens.
class PLOVA_Store_Panel : public PLOVA_PanelLayer {
 public:
  static constexpr int kZOrder = 103;
  static constexpr int kTag = 8249;

  bool init() override;

 private:
  void addHeader(const Rect& area);
  void connectButtons();
  /// `kind` names the button to the analytics.
  void onButtonClick(const StoreButton& button, const std::string& kind);
  void disableAllKidsControls();

  RefPtr<PLOVA_Store_GridScrollViewLayer> grid_;
  RefPtr<PLOVA_Store_LoopScroll> carousel_;
  bool gatePassed_ = false;
};

}  // namespace fennimo
