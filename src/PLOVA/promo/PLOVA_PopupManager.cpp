/*
 * Holds popups back until enough games and time have passed, then prefers the promotion to the
 * rating request. `actionEvent` notes an opened game, and `chooseAndShowPopup` uses up that note.
 * The waits live in the store and so outlast a run.
 */
#include "PLOVA/promo/PLOVA_PopupManager.h"

#include <algorithm>
#include <utility>

#include "PLOVA/host/PLOVA_Bridge.h"
#include "PLOVA/host/StoreKeys.h"
#include "PLOVA/layers/PLOVA_PageLayer.h"
#include "PLOVA/promo/PLOVA_AdvManager.h"
#include "engine/base/Immortal.h"
#include "engine/scene/Director.h"

namespace fennimo {
namespace {

constexpr int kMinutesBetweenPopups = 24 * 60;
/// As "ID_NEXT_POPUP".
constexpr int kRatingPopup = 0;
/// A century: keeps a wild number in a remote list from overflowing the schedule.
constexpr int kMaxRepeatHours = 100 * 365 * 24;

PLOVA_PageLayer* runningPage() {
  const Scene* scene = Director::instance().getRunningScene();
  if (!scene) return nullptr;
  const auto pages = scene->childrenOfType<PLOVA_PageLayer>();
  return pages.empty() ? nullptr : pages.front();
}

bool isPopupDue() {
  // The counts may fall below 0. A last popup at minute 10000 allows the next from minute 11441.
  return store().get(keys::kActionsGameLeftTotal, 0) <= 0 &&
         store().get(keys::kActionsGameLeftSession, 0) <= 0 &&
         minutesNow() - kMinutesBetweenPopups > store().get(keys::kTimeLastPopup);
}

void askForRating(PLOVA_PageLayer& page) {
  auto& bridge = PLOVA_Bridge::sharedBridge();
  // The popup is the fallback for when the host does not take the request, and has a waiting time
  // of its own.
  if (bridge.requestReview()) {
    bridge.trackEvent("Vote", "requestReview", "", 0);
  } else if (minutesNow() >= store().get(keys::kMinutesNextPopupVote)) {
    page.showPopupVote();
  }
}

}  // namespace

PLOVA_PopupManager& PLOVA_PopupManager::sharedInstance() { return immortal<PLOVA_PopupManager>(); }

void PLOVA_PopupManager::actionEvent() {
  actionHappened_ = true;
  for (const auto& gamesLeft : {keys::kActionsGameLeftSession, keys::kActionsGameLeftTotal})
    store().set(gamesLeft, store().get(gamesLeft) - 1);
  store().flush();
}

void PLOVA_PopupManager::chooseAndShowPopup() {
  PLOVA_PageLayer* page = runningPage();
  // Without a page the note of an opened game is kept; with one it is cleared even if no popup is
  // due.
  if (!page || !std::exchange(actionHappened_, false) || !isPopupDue()) return;

  if (page->showPopupPromoBanner()) {
    const int hours = PLOVA_AdvManager::sharedInstance().getCurrentBanner()->repeatTime;
    // 48 hours become 2880 minutes and a negative number counts as 0. The maximum, 876000 hours,
    // is 52560000 minutes, which fits an int well.
    store().set(keys::kMinutesNextPopupPromo, minutesNow() + 60 * std::clamp(hours, 0, kMaxRepeatHours));
    restartSchedule();
  } else {
    if (store().get(keys::kIdNextPopup) == kRatingPopup) askForRating(*page);
    // Any other stored id shows nothing this time, and the rating gets the next turn.
    store().set(keys::kIdNextPopup, kRatingPopup);
  }
  store().flush();
}

void PLOVA_PopupManager::restartSchedule() {
  store().set(keys::kTimeLastPopup, minutesNow());
  for (const auto& gamesLeft : {keys::kActionsGameLeftSession, keys::kActionsGameLeftTotal})
    store().set(gamesLeft, gamesLeft.fallback);
}

}  // namespace fennimo
