/*
 * Launches the game on a scripted host, then checks what start-up leaves on disk and how the
 * splash runs until the next scene takes over. Saved values are read through a new store on the
 * same file, so a value that was set but not written does not pass. The splash tests step time
 * with waits, so the order of waits and host answers decides which stage each check sees.
 */
#include <gmock/gmock.h>

#include "PLOVA/host/PLOVA_NotifyResponse.h"
#include "PLOVA/host/PLOVA_UserDefault.h"
#include "PLOVA/layers/PLOVA_Splash.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Notifications.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "support/Game.h"

namespace fennimo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What the next process would read.
KeyValueStore saved() { return KeyValueStore(Files::writableFolder() + "store.xml"); }

// The delays are in minutes: 1440 is one day and 4320 three. Defaults differ from the expected
// values, so a missing key fails instead of passing as 0 or false.
void expectFreshSchedule() {
  const KeyValueStore values = saved();
  EXPECT_EQ(values.get(keys::kMinutesNextPopupVote), minutesNow() + 1440);
  EXPECT_EQ(values.get(keys::kMinutesNextPopupPromo), minutesNow() + 4320);
  EXPECT_EQ(values.get(keys::kActionsGameLeftSession, -1), 2);
  EXPECT_EQ(values.get(keys::kActionsGameLeftTotal, -1), 8);
  EXPECT_EQ(values.get(keys::kTimeLastPopup, -1), 0);
  EXPECT_EQ(values.get(keys::kIdNextPopup, -1), 0);
  EXPECT_FALSE(values.get(keys::kIsVoted, true));
}

TEST(Launch, TellsAFirstRunARelaunchAndAnUpgradeApart) {
  Game game;
  auto& preferences = PLOVA_UserDefault::sharedUserDefault();
  const int installed = minutesNow();
  preferences.setEncryptedStringForKey(keys::kCampaignId, "-1");
  game.launch();
  expectFreshSchedule();
  EXPECT_FALSE(saved().get(keys::kFirstRun));
  EXPECT_EQ(preferences.getEncryptedStringForKey(keys::kCampaignId, "unset"), "");
  EXPECT_EQ(game.host.callsOf("getAttributionData").size(), 1u);

  // Moving the clock makes a rewritten schedule differ from the first one, so finding installed +
  // 1440 shows that the relaunch kept it.
  Clock::advance(3600);
  store().set(keys::kIsVoted, true);
  store().set(keys::kActionsGameLeftTotal, 3);
  store().set(keys::kMapExist, true);
  preferences.setEncryptedStringForKey(keys::kCampaignId, "-1");
  game.launch();
  EXPECT_TRUE(saved().get(keys::kIsVoted));
  EXPECT_EQ(saved().get(keys::kMinutesNextPopupVote), installed + 1440);
  EXPECT_FALSE(saved().get(keys::kMapExist, true));

  // A changed version renews the schedule and clears the vote, but the install date stays, as does
  // the "-1" set before the relaunch.
  game.host.returns("startGetAppVersion", "1.1");
  game.launch();
  expectFreshSchedule();
  EXPECT_EQ(saved().get(keys::kLastVersionInstalled), "1.1");
  EXPECT_EQ(saved().get(keys::kInstallDate), installed);
  EXPECT_EQ(preferences.getEncryptedStringForKey(keys::kCampaignId), "-1");
}

TEST(Launch, KeepsARealCampaign) {
  Game game;
  PLOVA_UserDefault::sharedUserDefault().setEncryptedStringForKey(keys::kCampaignId, "spring");
  game.launch();
  EXPECT_EQ(PLOVA_UserDefault::sharedUserDefault().getEncryptedStringForKey(keys::kCampaignId), "spring");
}

// Null once the splash has gone, which the waits below use as their end condition.
Node* splash() {
  const auto found = findAll<PLOVA_Splash>(*Director::instance().getRunningScene());
  return found.empty() ? nullptr : found[0];
}

// Call this only while the splash is up, as its result is dereferenced unchecked.
Sprite& logo() { return *findAll<Sprite>(*splash()).back(); }

TEST(Background, HoldsTheGameAndItsSoundsUntilTheReturn) {
  Game game;
  std::string heard;
  const auto leaving = subscribe(kNotifyEnterBackground, [&](const std::any&) { heard += "away "; });
  const auto returning = subscribe(kNotifyEnterForeground, [&](const std::any&) { heard += "back"; });
  game.launch();
  game.wait(1);
  store().set(keys::kActionsGameLeftSession, 0);
  store().set(keys::kActionsGameLeftTotal, 3);

  // Ten seconds would outlast the splash if it kept running, so its presence afterwards shows that
  // the game stood still. The return refills the session count from 0 to 2 and leaves the total at
  // 3.
  game.goToBackground();
  game.wait(10);
  ASSERT_TRUE(splash());
  EXPECT_TRUE(SoundLog::playing("maintheme_2.mp3").value().paused);

  game.comeToForeground();
  EXPECT_FALSE(SoundLog::playing("maintheme_2.mp3").value().paused);
  EXPECT_EQ(heard, "away back");
  EXPECT_EQ(saved().get(keys::kActionsGameLeftSession, -1), 2);
  EXPECT_EQ(saved().get(keys::kActionsGameLeftTotal), 3);
  EXPECT_TRUE(game.waitUntil([] { return !splash(); }, 5));
}

TEST(Splash, WaitsForTheVideoThenShowsTheLogoAndFadesAway) {
  Game game;
  game.host.returns("startTrailerFullscreen", {});
  game.launch();
  game.wait(0.45f);
  EXPECT_THAT(game.host.callsOf("startTrailerFullscreen"), IsEmpty());
  game.wait(20);
  EXPECT_EQ(game.host.callsOf("startTrailerFullscreen").size(), 1u);
  EXPECT_THAT(game.sounds.played(), IsEmpty());

  // The logo's time counts from this answer: invisible at 0.95 s, opaque at 1.4 s, still there at
  // 4.2 s and gone by 4.4 s.
  game.host.answer(5, 500);
  game.wait(0.95f);
  EXPECT_EQ(logo().getOpacity(), 0);
  game.wait(0.45f);
  EXPECT_EQ(logo().getOpacity(), 255);
  game.host.answer(5, 500);
  game.wait(2.8f);
  ASSERT_TRUE(splash());
  EXPECT_THAT(game.sounds.played(), ElementsAre("maintheme_2.mp3", "maintheme_2.mp3"));
  game.wait(0.2f);
  EXPECT_FALSE(splash());
  EXPECT_TRUE(Director::instance().isInTransition());

  // Holding a reference keeps the scene's address from being reused, so equal pointers mean the
  // same scene. Five seconds is longer than a full run of the logo.
  const RefPtr<Scene> next = Director::instance().getRunningScene();
  game.wait(5);
  EXPECT_EQ(Director::instance().getRunningScene(), next.get()) << "the second answer ran the logo again";
}

TEST(Splash, GoesOnWithoutItsPicturesAndWithoutAFadeOnAnOldHost) {
  Game game;
  // With only the fixture folder to search, the pack's pictures are not found.
  Files::setSearchPaths({game.fixtures()});
  game.host.returns("getSdkLevel", 22);
  game.launch();
  EXPECT_TRUE(game.waitUntil([] { return !splash(); }));
  EXPECT_NEAR(game.seconds(), 4.8, 0.15);
  EXPECT_FALSE(Director::instance().isInTransition());
}

TEST(Splash, CoversEveryShapeOfScreenWithItsOwnLogo) {
  Game game;
  // The last window is wider than its picture's name suggests, about 2.17 to 1 against 2 to 1, and
  // must still be covered exactly.
  const std::pair<Size, const char*> cases[] = {{{2048, 1536}, "splash_4_3.jpg"},
                                                {{2560, 1600}, "splash_16_10.jpg"},
                                                {{1920, 1080}, "splash_16_9.jpg"},
                                                {{2340, 1080}, "splash_18_9.jpg"}};
  for (const auto& [size, file] : cases) {
    Director::instance().setWinSize(size);
    game.launch();
    EXPECT_EQ(logo().getFileName(), file);
    EXPECT_EQ(logo().getWorldBoundingBox(), (Rect{{}, size}));
  }
  EXPECT_THAT(takeBadAssets(), IsEmpty());
}

}  // namespace
}  // namespace fennimo
