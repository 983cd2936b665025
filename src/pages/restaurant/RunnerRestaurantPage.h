#pragma once

#include "pages/common/MascotRunnerPage.h"

namespace fennimo {

/// The mascot runs through the restaurant, eating what it meets on the way.
class RunnerRestaurantPage : public MascotRunnerPage {
 public:
  bool init() override;

 protected:
  void onCoinBeginContactEvent(Node* coin) override;
  void onObstacleBeginContactEvent(Node* obstacle) override;
};

}  // namespace fennimo
