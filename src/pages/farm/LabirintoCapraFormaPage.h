#pragma once

#include "templates/LabirintoFormaBasePage.h"

namespace fennimo {

/// The shape maze of the goats ("capre"), who drive through it on tractors.
class LabirintoCapraFormaPage : public LabirintoFormaBasePage {
 public:
  bool init() override;

 protected:
  bool nextStep() override;
};

}  // namespace fennimo
