#pragma once

#include "pages/common/TracingFrame.h"
#include "templates/LineeSplineBasePage.h"

namespace fennimo {

/// The triceratops's tracing ("linee"): the child follows an outline with a finger, the finished picture
/// shows for a moment and shrinks away, and the next outline follows.
class LineeTriceratopoPage : public TracingFrame<LineeSplineBasePage> {
 public:
  bool init() override;

 private:
  bool nextStep() override;
  void eventLevelEnded() override;
};

}  // namespace fennimo
