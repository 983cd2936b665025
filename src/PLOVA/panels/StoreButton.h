#pragma once

#include "PLOVA/controls/PLOVA_KidsControlButton2.h"
#include "PLOVA/promo/PLOVA_Store_Config.h"

namespace fennimo {

/// An icon or a banner of the store panel. It lets its touches through to what scrolls it.
class StoreButton : public PLOVA_KidsControlButton2 {
 public:
  /// The picture of a `shipped` item is an asset; any other is in the cache. When it cannot be loaded,
  /// `create` gives null and the store list will be fetched again.
  StoreButton(StoreItem item, bool shipped);

  bool init() override;

  const StoreItem& getItem() const { return item_; }

  /// How the title hangs below the picture. Lengths are in the button's own space.
  struct Title {
    float fontSize;
    size_t maxCharacters;
    float maxWidth;
    float gap = 0;
    float scale = 1;
  };
  /// Adds the item's title, ending in "..." where it had to be shortened.
  void addTitle(const Title& style);

 private:
  StoreItem item_;
};

}  // namespace fennimo
