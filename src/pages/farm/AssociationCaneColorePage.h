#pragma once

#include "templates/MascotAssociationPage.h"

namespace fennimo {

/// Match each toy to its shadow while the dog ("cane") looks on.
class AssociationCaneColorePage : public MascotAssociationPage {
 public:
  bool init() override;

 protected:
  bool nextStep() override;
  void eventAssociationTouchEnded(AssociationObject* toy) override;
  void eventAssociationOk(AssociationObject* toy, AssociationObject* target) override;
  void eventShowHint() override;

 private:
  void popUpTargets();
  void raiseToys();
  void endStep();

  /// All that leaves with the round.
  Nodes stepNodes_;
};

}  // namespace fennimo
