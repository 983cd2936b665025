#pragma once

#include "templates/MascotAssociationPage.h"

namespace fennimo {

/// The pterodactyl sleeps on its nest while a row of volcanoes pops out of the ground; an earthquake wakes
/// it, and the volcanoes erupt one at a time until the child plugs each with the stone of its shape.
class AssociationPterodattiloPage : public MascotAssociationPage {
 public:
  /// The tag of a volcano's eruption, which leaves it for good once the volcano is plugged.
  static constexpr int kEruptionTag = 1000;

  bool init() override;

 protected:
  bool nextStep() override;
  /// Plugs the volcano with a copy of the stone, and ends its eruptions.
  void eventAssociationOk(AssociationObject* stone, AssociationObject* volcano) override;

 private:
  /// Pops the round's volcanoes up out of the ground, one after another from `seconds` on.
  void popUpVolcanoes(float seconds);
  /// The earthquake that wakes the mascot, and its fright.
  void wakeUp(float seconds);
  /// Has a volcano that is up and still open erupt; then looks again in 6 s, or in half a second when
  /// there was none.
  void startEmitterVulcano();

  /// The round's volcanoes and stones, and the stones put on them.
  Nodes stepNodes_;
};

}  // namespace fennimo
