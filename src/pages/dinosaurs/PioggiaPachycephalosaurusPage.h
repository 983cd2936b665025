#pragma once

#include "engine/scene/ParticleSystem.h"
#include "templates/PioggiaBasePage.h"

namespace fennimo {

/// It rains burning things ("pioggia"), which the pachycephalosaurus catches on its hard head ("cappello")
/// in place of an umbrella; each falling thing trails a fire. No menu opens this page.
class PioggiaPachycephalosaurusPage : public PioggiaBasePage {
 public:
  /// The tag of the fire of the i-th falling thing is this + i.
  static constexpr int kFireTag = 1000;

  bool init() override;
  void update(float seconds) override;

  /// The fire of the i-th falling thing; null if it could not be made.
  ParticleSystem* getFire(int i) const;

 protected:
  /// What lands on the head swells to twice its size as it falls away.
  void eventPersonaggioCollide(PersonaggioRube* thing) override;
  void eventGameEnded() override;

 private:
  /// Off the screen, where a fire waits for its thing to fall.
  Vec2 offStage() const { return 2.f * Vec2(getScreenSize().width, getScreenSize().height); }
};

}  // namespace fennimo
