/*
 * Times the stay from `onEnter` to the back button. An empty `startTime_` means that the end was
 * already reported.
 */
#include "pages/common/FreePlayPage.h"

#include "PLOVA/host/PLOVA_Bridge.h"
#include "core/GameManager.h"
#include "engine/base/Clock.h"

namespace fennimo {

void FreePlayPage::onEnter() {
  ActivityPage::onEnter();
  startTime_ = Clock::wallSeconds();
}

void FreePlayPage::onBtnBackClick() {
  if (startTime_) {
    const GameManager& game = GameManager::sharedInstance();
    const int seconds = static_cast<int>(Clock::wallSeconds() - *startTime_);
    PLOVA_Bridge::sharedBridge().trackEvent("Stat",
                                            fmt::format("GameTime {} {}", game.getGameName(), game.getKey()),
                                            std::to_string(seconds), seconds);
    // Comes after the statistic because `reportEnd` clears the start time. With the default of 30,
    // leaving after 29 s sends the statistic alone.
    if (seconds >= secondsForAnEnd_) reportEnd();
  }
  ActivityPage::onBtnBackClick();
}

void FreePlayPage::reportEnd() {
  if (std::exchange(startTime_, std::nullopt)) trackGameEvent("PuzzleEnd");
}

}  // namespace fennimo
