#pragma once

#include "templates/LineeRetteBasePage.h"
#include "templates/WithMascot.h"

namespace fennimo {

/// Join the dots to see what the sleeping ("dormi") platypus dreams of.
class LineeDormiPage : public WithMascot<LineeRetteBasePage> {
 public:
  bool init() override;

 private:
  bool nextStep() override;
  void eventLevelEnded() override;

  Nodes clouds_;  ///< From the smallest puff to the dream itself.
};

}  // namespace fennimo
