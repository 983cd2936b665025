#pragma once

#include "pages/common/SmokePage.h"
#include "pages/farm/Tractor.h"

namespace fennimo {

/// The dog's tractor brings a cart, behind whose hatches lies what the things in the field need.
class AssociationCaneLogicaPage : public SmokePage {
 public:
  bool init() override;

 protected:
  bool nextStep() override;
  void eventStepEnded() override;
  void eventGameEnded() override;

 private:
  void addCart();
  void setOggettiA();

  RefPtr<Tractor> tractor_;
  RefPtr<Sprite> cart_;
};

}  // namespace fennimo
