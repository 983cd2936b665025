#pragma once

#include "templates/AssociationPage.h"
#include "templates/WithMascot.h"

namespace fennimo {

/// Birds of four shapes ("forme") come up behind the fence, and each wants the biscuit of its own shape.
/// "Polli" is poultry. The targets are invisible and carry the birds; the hen of the celebration comes up
/// only at the game's end.
class AssociationPolliFormaPage : public WithMascot<AssociationPage> {
 public:
  bool init() override;

  /// The bird that stands on a target of this page; null when the target has none.
  static BruminoObject* birdOf(const AssociationObject& target);

 protected:
  bool nextStep() override;
  void eventAssociationTouchBegan(AssociationObject* biscuit) override;
  void eventAssociationOk(AssociationObject* biscuit, AssociationObject* target) override;
  void eventAssociationUncorrected(AssociationObject* biscuit, AssociationObject* target) override;
  void eventGameEnded() override;

 private:
  void hopIn();
  void raiseBirds();
};

}  // namespace fennimo
