#pragma once

#include "templates/AssociationPage.h"
#include "templates/WithMascot.h"

namespace fennimo {

/// The red panda dozes on its branch while the child puts each creature where it lives; it wakes at the end.
class AssociationLogicaDormiPage : public WithMascot<AssociationPage> {
 public:
  bool init() override;

 protected:
  bool nextStep() override;
  void eventAssociationTouchBegan(AssociationObject* a) override;
  void eventAssociationOk(AssociationObject* a, AssociationObject* b) override;
  void eventAssociationUncorrected(AssociationObject* a, AssociationObject* b) override;
  void eventGameEnded() override;

 private:
  void endStep();

  /// The copies placed on the targets.
  Nodes stepNodes_;
};

}  // namespace fennimo
