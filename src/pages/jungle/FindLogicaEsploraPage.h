#pragma once

#include "templates/BalloonFindPage.h"

namespace fennimo {

/// The rhinoceros explorer asks in its speech balloon for a thing of its kit; the things drop in from the
/// top, and the child finds ("trova") the one it wants.
class FindLogicaEsploraPage : public BalloonFindPage {
 public:
  bool init() override;

 protected:
  bool nextStep() override;
  void eventAssociationOk(AssociationObject* wanted, AssociationObject* tapped) override;
};

}  // namespace fennimo
