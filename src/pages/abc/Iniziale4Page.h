#pragma once

#include "pages/abc/WithWordCard.h"
#include "templates/BalloonFindPage.h"

namespace fennimo {

/// Find the initial ("iniziale"): the character asks for its letter, and letters pop up on the background's
/// balloons. The objects of the data are never seen; they only carry the letters.
class Iniziale4Page : public WithWordCard<BalloonFindPage> {
 public:
  bool init() override;

 protected:
  bool nextStep() override;
  void eventAssociationOk(AssociationObject* wanted, AssociationObject* tapped) override;

 private:
  static void playSoundPallino();
};

}  // namespace fennimo
