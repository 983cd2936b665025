#pragma once

#include "templates/MascotAssociationPage.h"

namespace fennimo {

class Tractor;

/// Load each fruit into the wagon of its colour, on a little train ("trenino") behind the sheep's tractor.
class AssociationCapraColorePage : public MascotAssociationPage {
 public:
  bool init() override;

 protected:
  bool nextStep() override;
  void eventAssociationOk(AssociationObject* fruit, AssociationObject* wagon) override;
  void eventGameEnded() override;

 private:
  void popUp(AssociationObject* fruit);
  void hitchWagons();
  void setVagoniPositions();
  void endStep();
  void resetTrenino();

  RefPtr<Tractor> tractor_;
};

}  // namespace fennimo
