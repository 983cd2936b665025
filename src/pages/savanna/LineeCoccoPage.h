#pragma once

#include "pages/common/TracingFrame.h"
#include "templates/LineeSplineBasePage.h"

namespace fennimo {

/// The crocodile drops in at the start of a way among the river's rocks; once the child has traced it, the
/// crocodile swims it and dives with a splash at its end.
class LineeCoccoPage : public TracingFrame<LineeSplineBasePage> {
 public:
  bool init() override;

  /// Where the crocodile waits in a round: a little above the way's start.
  Vec2 getRestPoint() const { return rest_; }

 protected:
  bool nextStep() override;
  void eventLevelEnded() override;
  void eventGameEnded() override;

 private:
  /// The crocodile has swum the way.
  void endPercorso();
  /// It drops in from above the screen onto its rest point, in full view.
  void dropIn();

  Vec2 rest_;
};

}  // namespace fennimo
