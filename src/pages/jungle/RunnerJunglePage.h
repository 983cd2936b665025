#pragma once

#include "pages/common/MascotRunnerPage.h"

namespace fennimo {

/// The mascot runs through the jungle after fruit, and startles the eagles ("aquile") that it bumps into.
class RunnerJunglePage : public MascotRunnerPage {
 public:
  bool init() override;

 protected:
  void onCoinBeginContactEvent(Node* coin) override;
  void onObstacleBeginContactEvent(Node* obstacle) override;
};

}  // namespace fennimo
