#pragma once

#include "templates/LineeSplineBasePage.h"
#include "templates/WithMascot.h"

namespace fennimo {

/// Trace the way of the eagle's hunt ("caccia"). Its prey gets away in every round but the last.
class LineeCacciaPage : public WithMascot<LineeSplineBasePage> {
 public:
  bool init() override;

 private:
  bool nextStep() override;
  void eventLevelEnded() override;
  void endPercorso();

  Vec2 perch_;
};

}  // namespace fennimo
