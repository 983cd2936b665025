#pragma once

#include "templates/MascotAssociationPage.h"

namespace fennimo {

class Train;

/// Put the numbers in order with the skunk ("puzzola"): its little train brings wagons of growing size, and
/// the child drags each number that lies below onto the wagon of its place.
class AssociationPuzzolaPage : public MascotAssociationPage {
 public:
  bool init() override;

  const Train& getTrain() const { return *train_; }

 protected:
  bool nextStep() override;
  void eventAssociationOk(AssociationObject* a, AssociationObject* b) override;
  void eventGameEnded() override;

 private:
  void bringNumbers();
  void showTheAnswer();
  void driveIn();
  void driveOff();

  RefPtr<Train> train_;
  Nodes stepNodes_;
};

}  // namespace fennimo
