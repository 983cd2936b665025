#pragma once

#include "templates/LineeSplineBasePage.h"
#include "templates/WithMascot.h"

namespace fennimo {

/// Trace things for the elephant explorer ("esploratore") to put into its backpack.
class LineeEsploratorePage : public WithMascot<LineeSplineBasePage> {
 public:
  bool init() override;

 private:
  bool nextStep() override;
  void eventLevelEnded() override;

  Vec2 backpack_;
};

}  // namespace fennimo
