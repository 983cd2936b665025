#pragma once

#include "pages/common/SortingCartPage.h"

namespace fennimo {

/// The tiger carries in a net of things it has caught, for the child to put away: treasure in the chest,
/// animals in the cage and sea creatures in the aquarium.
class AssociationTigreLogicaPage : public SortingCartPage {
 public:
  bool init() override;

 protected:
  float entranceX() const override;
  float exitX() const override;
  void bringIn(const AssociationObjects& load, bool refill) override;
  /// The tiger comes back to dance without its net.
  void eventGameEnded() override;
};

}  // namespace fennimo
