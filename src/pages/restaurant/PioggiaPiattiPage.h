#pragma once

#include "templates/PioggiaBasePage.h"

namespace fennimo {

/// It rains plates ("piatti"), which bounce off the umbrella and towards the child.
class PioggiaPiattiPage : public PioggiaBasePage {
 public:
  bool init() override;

 protected:
  void eventPersonaggioCollide(PersonaggioRube* plate) override;
  void eventGameEnded() override;
};

}  // namespace fennimo
