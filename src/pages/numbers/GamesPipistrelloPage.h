#pragma once

#include "templates/EsploraPage.h"

namespace fennimo {

/// The bat ("pipistrello") flies through the night to the swarm that holds as many bugs as its balloon
/// shows. Each number is said when it appears, and cheered when its swarm is found.
class GamesPipistrelloPage : public EsploraPage {
 public:
  bool init() override;

 protected:
  bool nextStep() override;
  /// The swarm's bugs fly off, and the bat is glad.
  void eventGroupCatched(EsploraGroup* group) override;
  /// The bat lowers its wings, plays a happy turn and raises them again.
  void startHappynessAnimation();
};

}  // namespace fennimo
