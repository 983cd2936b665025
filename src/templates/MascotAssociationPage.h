#pragma once

#include "templates/AssociationPage.h"
#include "templates/WithMascot.h"

namespace fennimo {

/// A drag-and-match page with the usual answers: a dragged object leaves its place with a pop, and the mascot
/// keeps still during the drag, shakes its head at a wrong target and dances at the end.
/// The page sets `mascot_` in its `init`.
class MascotAssociationPage : public WithMascot<AssociationPage> {
 protected:
  void eventAssociationTouchBegan(AssociationObject* a) override;
  void eventAssociationTouchEnded(AssociationObject* a) override;
  void eventAssociationUncorrected(AssociationObject* a, AssociationObject* b) override;
};

}  // namespace fennimo
