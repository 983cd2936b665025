#pragma once

#include "templates/MascotAssociationPage.h"

namespace fennimo {

/// A drag-and-match page whose mascot fishes the round's objects out of a tub one at a time, and holds each
/// up for the child to take.
class FishingPage : public MascotAssociationPage {
 public:
  /// What the mascot has fished out, dragged or not; null while its hand is empty.
  AssociationObject* getHeldObject() const { return held_; }

 protected:
  /// Puts the round's objects out of sight and has the mascot fish for the first.
  void startFishing();

  /// The mascot reaches into the tub.
  virtual void armDown();
  /// It comes up with one of the objects.
  virtual void armUp();
  /// `object` has reached `target` and is gone: the page shows it there.
  virtual void showPlaced(const AssociationObject& object, const AssociationObject& target) = 0;
  /// The last object is placed: the page clears the round away before the next, which comes in 2.2 s.
  virtual void clearStep() = 0;

  void eventAssociationTouchBegan(AssociationObject* object) override;
  void eventAssociationTouchEnded(AssociationObject* object) override;
  void eventAssociationOk(AssociationObject* object, AssociationObject* target) override;

 private:
  void pesca();
  void holdInHand(Node& object);

  RefPtr<AssociationObject> held_;
};

}  // namespace fennimo
