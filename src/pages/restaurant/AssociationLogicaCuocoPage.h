#pragma once

#include "pages/common/SmokePage.h"

namespace fennimo {

/// Raw food slides onto the cook's table; what turns it into a dish lies in the drawers.
class AssociationLogicaCuocoPage : public SmokePage {
 public:
  bool init() override;

 protected:
  bool nextStep() override;
  void eventStepEnded() override;
};

}  // namespace fennimo
