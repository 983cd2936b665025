#pragma once

#include <vector>

#include "PLOVA/panels/StoreButton.h"
#include "engine/widgets/ScrollView.h"

namespace fennimo {

/// The store panel's icons, in rows under the titles of their sections. Scrolling never triggers an icon.
class PLOVA_Store_GridScrollViewLayer : public ScrollView {
 public:
  explicit PLOVA_Store_GridScrollViewLayer(Size size) : ScrollView(size, ScrollDirection::Vertical) {}

  /// Lays out the sections of `list` and shows their top. See `StoreButton` for `shipped`.
  void loadObjects(const PLOVA_Store_Config& list, bool shipped);
  /// The icons, in the list's order.
  std::vector<StoreButton*> getImages() const { return getContainer()->childrenOfType<StoreButton>(); }

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;

 private:
  // Each lays out from `top` downwards and gives the height that it took.
  float addHeader(const std::string& title, float top);
  float addIcons(const std::vector<Icon>& icons, bool shipped, float top);

  float border() const { return 0.025f * getContentSize().width; }
  float usableWidth() const { return getContentSize().width - 2 * border(); }
};

}  // namespace fennimo
