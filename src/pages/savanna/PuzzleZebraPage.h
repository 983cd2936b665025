#pragma once

#include "templates/MascotAssociationPage.h"

namespace fennimo {

/// An earthquake shakes the bare wooden pieces out of a tray puzzle, and the child puts the painted pieces
/// back into the hollows of their outlines while the zebra looks on. At the end the zebra hops along its
/// ridge.
class PuzzleZebraPage : public MascotAssociationPage {
 public:
  bool init() override;

 protected:
  bool nextStep() override;
  void eventAssociationOk(AssociationObject* piece, AssociationObject* hollow) override;
  void eventGameEnded() override;

 private:
  /// Lets the bare wooden twin of each piece fall out of the hollow of the same place in the round.
  void shakeOutWoodenPieces();
  /// Grows the round's hollows in after `seconds`.
  void growHollows(float seconds);

  /// The round's pieces and hollows, and the pieces put into them.
  Nodes stepNodes_;
};

}  // namespace fennimo
