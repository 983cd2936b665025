#pragma once

#include "templates/AssociationPage.h"
#include "templates/WithMascot.h"

namespace fennimo {

/// Chicks of four shapes ("forme") hop in, and each goes to the bird of its own shape, who comes up behind
/// the trough. "Polli" is poultry. The targets are invisible and carry the birds; the hen of the celebration
/// comes up only at the game's end.
class AssociationPolliFormaPage : public WithMascot<AssociationPage> {
 public:
  bool init() override;

  /// The bird that stands on a target of this page; null when the target has none.
  static BruminoObject* birdOf(const AssociationObject& target);

 protected:
  bool nextStep() override;
  void eventAssociationTouchBegan(AssociationObject* chick) override;
  void eventAssociationOk(AssociationObject* chick, AssociationObject* target) override;
  void eventAssociationUncorrected(AssociationObject* chick, AssociationObject* target) override;
  void eventGameEnded() override;

 private:
  void hopIn();
  void raiseBirds();
};

}  // namespace fennimo
