/*
 * Ties the life cycle of the app to the remote lists, the stored popup schedule, the audio and the
 * frame loop. Construction registers the page table, so that it is in place before launch creates
 * the first scene. Launch loads the lists, brings the stored values up to date for a new version
 * and a first run, and then shows the splash page. Going to the background and coming back mirror
 * each other: animation and sound stop, then start again, and a notification goes out last.
 */
#include "app/GameApplication.h"

#include "PLOVA/host/PLOVA_Bridge.h"
#include "PLOVA/host/PLOVA_NotifyResponse.h"
#include "PLOVA/host/PLOVA_UserDefault.h"
#include "PLOVA/layers/PLOVA_Splash.h"
#include "PLOVA/promo/PLOVA_AdvManager.h"
#include "app/SceneTable.h"
#include "engine/audio/Audio.h"
#include "engine/base/Notifications.h"
#include "engine/scene/Director.h"

namespace fennimo {
namespace {

constexpr int kMinutesADay = 24 * 60;

void loadRemoteLists() {
  auto& lists = PLOVA_AdvManager::sharedInstance();
  lists.loadPLOVA_Config();
  lists.loadPLOVA_Adv();
  lists.loadPLOVA_Store();
  lists.loadPLOVA_Banner();
}

/// Each new version starts the popup schedule afresh.
void noteVersion(const std::string& version, int minutes) {
  // Any difference counts, so going back to an earlier version resets the schedule too.
  if (store().get(keys::kLastVersionInstalled) == version) return;
  store().set(keys::kLastVersionInstalled, version);
  store().set(keys::kTimeLastPopup, 0);
  store().set(keys::kIdNextPopup, 0);
  // At minute 10000 the vote popup is set to 11440 and the promo one, three days on, to 14320.
  store().set(keys::kMinutesNextPopupVote, minutes + kMinutesADay);
  store().set(keys::kMinutesNextPopupPromo, minutes + 3 * kMinutesADay);
  store().set(keys::kActionsGameLeftSession, keys::kActionsGameLeftSession.fallback);
  store().set(keys::kActionsGameLeftTotal, keys::kActionsGameLeftTotal.fallback);
  store().set(keys::kIsVoted, false);
}

void noteFirstRun(int minutes) {
  // The flag is cleared at once, so the rest runs a single time for as long as the stored value
  // lasts.
  if (!store().get(keys::kFirstRun)) return;
  store().set(keys::kFirstRun, false);
  store().set(keys::kInstallDate, minutes);
  auto& preferences = PLOVA_UserDefault::sharedUserDefault();
  // Only the exact text "-1" is replaced; any other stored value is kept.
  if (preferences.getEncryptedStringForKey(keys::kCampaignId) == "-1") {
    preferences.setEncryptedStringForKey(keys::kCampaignId, "");
  }
}

}  // namespace

GameApplication::GameApplication() { GameManager::sharedInstance().setPages(sceneTable()); }

GameApplication::~GameApplication() { Audio::instance().end(); }

bool GameApplication::onLaunch() {
  auto& bridge = PLOVA_Bridge::sharedBridge();
  loadRemoteLists();

  // One reading of the clock serves both helpers, so the install date and the popup times count
  // from the same minute.
  const int minutes = minutesNow();
  noteVersion(bridge.getAppVersion(), minutes);
  noteFirstRun(minutes);
  store().set(keys::kMapExist, false);
  PLOVA_UserDefault::sharedUserDefault().flush();

  bridge.requestAttributionData();
  Director::instance().replaceScene(create<Scene>(create<PLOVA_Splash>()));
  return true;
}

void GameApplication::onEnterBackground() {
  Director::instance().stopAnimation();
  Audio::instance().pauseAll();
  postNotification(kNotifyEnterBackground);
}

void GameApplication::onEnterForeground() {
  // The lists are loaded again on each return, before frames resume.
  loadRemoteLists();
  Director::instance().startAnimation();
  Audio::instance().resumeAll();
  // Only the session count is refilled here; the total one is refilled by noteVersion() alone.
  store().set(keys::kActionsGameLeftSession, keys::kActionsGameLeftSession.fallback);
  store().flush();
  postNotification(kNotifyEnterForeground);
}

}  // namespace fennimo
