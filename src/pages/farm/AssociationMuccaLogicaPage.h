#pragma once

#include "pages/common/SortingCartPage.h"

namespace fennimo {

/// The bull pushes in a cart of things to put away: tools on the rack, clothes in the wardrobe and flowers
/// in the flower box.
class AssociationMuccaLogicaPage : public SortingCartPage {
 public:
  bool init() override;

 protected:
  float entranceX() const override;
  float exitX() const override;
  void bringIn(const AssociationObjects& load, bool refill) override;
};

}  // namespace fennimo
