#pragma once

#include "templates/MascotAssociationPage.h"

namespace fennimo {

/// Seat the passengers with the rat ("ratto"): it pulls the lever of a great wheel of numbered cabins, and
/// the child drags each passenger that comes in into the cabin ("cabina") of its number.
class AssociationRattoPage : public MascotAssociationPage {
 public:
  ~AssociationRattoPage() override;
  bool init() override;
  void update(float seconds) override;

  /// The pivot of the cabins, which is not seen itself.
  const Sprite& getWheel() const { return *wheel_; }
  /// One a target of the round, tagged with its id.
  const Nodes& getCabins() const { return cabins_; }

  /// A cabin of `target`'s picture, with its front and, if the target has a category, its number.
  static RefPtr<Sprite> makeCabin(const AssociationObject& target);

 protected:
  bool nextStep() override;
  void eventAssociationOk(AssociationObject* a, AssociationObject* b) override;

 private:
  void addDesk();
  void pullLever();
  void armDown();
  void armUp();
  void nextSlot();
  void turnWheelOn();
  void keepCabinsUpright();
  void startEffectCabine();
  void stopEffectCabine();

  RefPtr<Sprite> wheel_, lever_;
  Vec2 leverHome_;
  Nodes cabins_;
  int cabinSoundId_ = -1;
};

}  // namespace fennimo
