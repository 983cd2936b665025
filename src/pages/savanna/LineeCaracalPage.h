#pragma once

#include <array>

#include "pages/common/TracingFrame.h"
#include "templates/LineeSplineBasePage.h"

namespace fennimo {

/// The caracal is a photographer. In each round a bush slides in with the outline of the animal hidden
/// behind it; the child traces the outline, the leaves fly apart to show the animal, and the camera flashes.
class LineeCaracalPage : public TracingFrame<LineeSplineBasePage> {
 public:
  static constexpr int kLeaves = 5;
  /// Where each leaf grows from, in fractions of the bush.
  static constexpr std::array<Vec2, kLeaves> kLeafPlaces{
      {{0.43f, 0.1f}, {0.53f, 0}, {0.24f, 0.15f}, {0.62f, 0}, {0.76f, 0}}};

  bool init() override;

  Sprite* getBush() const { return bush_; }
  Sprite* getCamera() const { return camera_; }
  Sprite* getFlash() const { return flash_; }

 protected:
  bool nextStep() override;
  void eventLevelEnded() override;
  void eventGameEnded() override;

 private:
  /// Where the bush and the outline come from, off the right of the screen.
  Vec2 offStage() const;

  RefPtr<Sprite> bush_;
  RefPtr<Sprite> camera_;
  RefPtr<Sprite> flash_;
};

}  // namespace fennimo
