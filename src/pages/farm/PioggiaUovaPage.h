#pragma once

#include "templates/PioggiaBasePage.h"

namespace fennimo {

/// It rains eggs ("uova"), which pile up in the basket that takes the umbrella's place.
class PioggiaUovaPage : public PioggiaBasePage {
 public:
  bool init() override;
  void update(float seconds) override;

 protected:
  void eventPersonaggioCollide(PersonaggioRube* egg) override;
};

}  // namespace fennimo
