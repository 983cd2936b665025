#pragma once

#include "pages/restaurant/TrayPage.h"

namespace fennimo {

/// Put each dish on the silhouette of its shape ("forma").
class AssociationFormePage : public TrayPage {
 public:
  bool init() override;

 protected:
  void bringInTargets() override;
  void serve(AssociationObject& dish, AssociationObject& shape) override;
  void clearStep() override;
};

}  // namespace fennimo
