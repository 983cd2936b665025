#pragma once

#include "templates/MascotAssociationPage.h"

namespace fennimo {

/// The turkey lays coloured eggs in its nest; put each in the cup of its colour. "Polli" is poultry.
class AssociationPolliColorePage : public MascotAssociationPage {
 public:
  bool init() override;

 protected:
  bool nextStep() override;
  void eventAssociationOk(AssociationObject* egg, AssociationObject* target) override;

 private:
  /// Lays the round's objects out.
  void stesuraOggetti();
  void sitOnNest();
  void endStep();

  RefPtr<Sprite> nest_;
  /// All that leaves with the round.
  Nodes stepNodes_;
};

}  // namespace fennimo
