#pragma once

#include "pages/restaurant/TrayPage.h"

namespace fennimo {

/// Sort food into the fridge ("frigo"), the cupboard and the bin. The targets are unseen places in them.
class AssociationFrigoPage : public TrayPage {
 public:
  bool init() override;

 protected:
  void bringInTargets() override;
  void serve(AssociationObject& food, AssociationObject& place) override;
  void clearStep() override;

 private:
  void throwAway(Node& rubbish);
};

}  // namespace fennimo
