/*
 * Puts a running mascot on a MascotRunnerPage and answers its contacts: coins are bitten,
 * obstacles are hit and then sent flying.
 */
#include "pages/restaurant/RunnerRestaurantPage.h"

namespace fennimo {

bool RunnerRestaurantPage::init() {
  if (!MascotRunnerPage::init()) return false;
  addRunningMascot(0.1f);
  trackScreen("Runner Restaurant");
  return true;
}

void RunnerRestaurantPage::onCoinBeginContactEvent(Node* coin) { bite(*coin, kDefaultFeedColors); }

void RunnerRestaurantPage::onObstacleBeginContactEvent(Node* obstacle) {
  hit(*obstacle);
  sendFlying(*obstacle);
}

}  // namespace fennimo
