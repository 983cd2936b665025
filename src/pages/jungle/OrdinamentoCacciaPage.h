#pragma once

#include "templates/MascotAssociationPage.h"

namespace fennimo {

/// The bear pulls up a rod full of fish, for the child to sort ("ordinamento") into their buckets.
class OrdinamentoCacciaPage : public MascotAssociationPage {
 public:
  bool init() override;

 protected:
  bool nextStep() override;
  void eventAssociationOk(AssociationObject* fish, AssociationObject* container) override;
  void eventGameEnded() override;

 private:
  /// Where a container that stands at `place` comes from and goes to.
  Vec2 offStage(const Node& container, Vec2 place) const;
  void pesca();
  void armUp();
  void endStep();

  RefPtr<Sprite> rod_;
  /// The containers and their fronts.
  Nodes stepNodes_;
};

}  // namespace fennimo
