#pragma once

#include "templates/LineeRetteBasePage.h"
#include "templates/WithMascot.h"

namespace fennimo {

/// Join the dots to show the flamingo a way to escape ("scappa") past the crocodiles.
class LineeScappaPage : public WithMascot<LineeRetteBasePage> {
 public:
  bool init() override;

 private:
  bool nextStep() override;
  void eventLevelEnded() override;
  void endPercorso();
  void placeCrocodiles();
  void startRndAnimCoccodrilli();

  std::vector<RefPtr<Sprite>> crocodiles_;
  std::vector<RefPtr<Sprite>> snappers_;  ///< Those that face the river, and open their mouths now and then.
};

}  // namespace fennimo
