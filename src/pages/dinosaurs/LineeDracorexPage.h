#pragma once

#include "engine/scene/ParticleSystem.h"
#include "pages/common/TracingFrame.h"
#include "templates/LineeRetteBasePage.h"

namespace fennimo {

/// The dracorex's dot-to-dot ("linee"): once a figure is joined, stars burst over the finished picture, which
/// swings away off the right edge, and the next figure follows.
class LineeDracorexPage : public TracingFrame<LineeRetteBasePage> {
 public:
  bool init() override;

  /// The stars of the round's finished figure; null until it is finished.
  ParticleSystem* getStarBurst() const { return starBurst_; }

 private:
  bool nextStep() override;
  void eventLevelEnded() override;
  /// Stars over the whole of the prize's box, as large as the prize is wide.
  void burstStars(const Sprite& prize);

  RefPtr<ParticleSystem> starBurst_;
};

}  // namespace fennimo
