#pragma once

#include "pages/restaurant/TrayPage.h"

namespace fennimo {

/// Put the cakes into the oven ("forno"), which slides in anew for each round.
class AssociationFornoPage : public TrayPage {
 public:
  bool init() override;

 protected:
  void bringInTargets() override;
  void serve(AssociationObject& cake, AssociationObject& place) override;
  void clearStep() override;

 private:
  RefPtr<Sprite> oven_;
};

}  // namespace fennimo
