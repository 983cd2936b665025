#pragma once

#include "templates/MascotAssociationPage.h"

namespace fennimo {

/// An earthquake shakes four planks out of the sloth's bridge, and the child puts planks of the right sizes
/// back into the holes ("ordinamento": sorting by size). When the bridge is whole at last, the sloth hops
/// across.
class OrdinamentoDormiPage : public MascotAssociationPage {
 public:
  bool init() override;

 protected:
  bool nextStep() override;
  void eventAssociationOk(AssociationObject* plank, AssociationObject* hole) override;
  void eventGameEnded() override;

 private:
  void addBridge();

  /// The round's planks, its holes and the planks that fill them.
  Nodes stepNodes_;
};

}  // namespace fennimo
