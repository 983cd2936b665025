#pragma once

#include "pages/common/TracingFrame.h"
#include "templates/LineeSplineBasePage.h"

namespace fennimo {

/// The sabre-tooth hunts: the child traces the way from it to a prey by a nest, and it dashes along the way.
/// Every prey but the last leaps off just before the hunter arrives.
class LineeSimilodontePage : public TracingFrame<LineeSplineBasePage> {
 public:
  bool init() override;

  /// Where the hunter waits in a round: a tenth of the screen's height behind the way's start.
  Vec2 getStartPoint() const { return start_; }
  Sprite* getNest() const { return nest_; }

 protected:
  bool nextStep() override;
  void eventLevelEnded() override;

 private:
  /// The hunter has run the way.
  void endPercorso();

  RefPtr<Sprite> nest_;
  Vec2 start_;
};

}  // namespace fennimo
