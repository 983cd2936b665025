#pragma once

#include "pages/common/FishingPage.h"

namespace fennimo {

/// The otter fishes clean dishes out of the sink ("lavandino"); each goes into the basket of its colour.
class AssociationLavandinoPage : public FishingPage {
 public:
  bool init() override;

 protected:
  bool nextStep() override;
  void showPlaced(const AssociationObject& dish, const AssociationObject& target) override;
  void clearStep() override;

 private:
  void addBubbles();
  void bringInBasket(AssociationObject& target);
  /// +1 for a point in the right half of the background, -1 in the left.
  float sideOf(Vec2 point) const;
  /// The x that lies `distance` outside the scenery's edge on one side.
  float beyondEdge(float side, float distance) const;

  /// The baskets, their targets and the dishes in them.
  Nodes leaving_;
};

}  // namespace fennimo
