#pragma once

#include <functional>

#include "PLOVA/controls/PLOVA_ScrollViewLayer.h"
#include "menus/MenuLayout.h"

namespace fennimo {

/// The hub's short cut: a strip with an icon for each world, which waits below the screen's edge until its
/// tab is tapped.
class IconBar : public Node {
 public:
  using Icon = PLOVA_ScrollViewLayer::Item;

  /// The open bar pushes `above` up, out of its way. `onChosen` gets the key of a tapped world.
  IconBar(MenuButtons worlds, RefPtr<Node> above, std::function<void(int key)> onChosen);
  bool init() override;

  /// Lights the icon of `key` alone and scrolls it towards the middle, unless it is lit already.
  void select(int key);

  const PLOVA_ScrollViewLayer::Items& getIcons() const { return strip_->getImages(); }

 private:
  void addStrip();
  void addToggle(Node& bar);
  void onBtnUpScroll();
  void scrollTo(const Icon& icon);

  MenuButtons worlds_;
  RefPtr<Node> above_;
  std::function<void(int key)> onChosen_;
  RefPtr<PLOVA_ScrollViewLayer> strip_;
  RefPtr<Node> upArrow_;
  RefPtr<Node> downArrow_;
};

}  // namespace fennimo
