/*
 * Adds the jungle's answers to collisions: a coin is bitten in the configured colour, while an
 * obstacle is hit and sent flying with a sound.
 */
#include "pages/jungle/RunnerJunglePage.h"

namespace fennimo {

bool RunnerJunglePage::init() {
  if (!MascotRunnerPage::init()) return false;
  addRunningMascot(0.1f);
  trackScreen("Runner Jungle");
  return true;
}

void RunnerJunglePage::onCoinBeginContactEvent(Node* coin) { bite(*coin, config_.color_coin); }

void RunnerJunglePage::onObstacleBeginContactEvent(Node* obstacle) {
  hit(*obstacle);
  sendFlying(*obstacle);
  playSound("aquila.mp3");
}

}  // namespace fennimo
