#pragma once

#include "templates/MascotAssociationPage.h"

namespace fennimo {

class Train;

/// Load the stegosaurus's wagons: it pushes in a little train of baskets, and the child drags each fruit or
/// leaf into the basket of its colour. A loaded train leaves to the left and comes back from the right with
/// the next wagons.
class AssociationStegosauroPage : public MascotAssociationPage {
 public:
  bool init() override;

  /// The train: the mascot at its origin, the round's wagons to its left.
  const Train& getTrain() const { return *train_; }

 protected:
  bool nextStep() override;
  void eventAssociationOk(AssociationObject* a, AssociationObject* b) override;
  void eventGameEnded() override;

 private:
  /// Grows `piece` in on the background once `cue` has run.
  void popUp(AssociationObject& piece, ActionPtr cue);
  void hitchWagons();
  /// The train has arrived.
  void setVagoniPositions();
  /// Every piece is loaded: the train leaves.
  void driveOff();
  /// The train has left.
  void resetTrenino();
  void startWalking();
  void stopWalking();

  RefPtr<Train> train_;
};

}  // namespace fennimo
