/*
 * A recording host stands in for the platform side of the bridge, and the tests check both
 * directions. Outgoing calls are compared by class, method, signature and arguments, including
 * those that must be held back. Incoming answers are fed in as numeric types and codes, and
 * Answers listens for the notifications that they become. The bridge is a single shared instance,
 * so each test sets up its own Stage or Game before using it.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "PLOVA/host/AppSettings.h"
#include "PLOVA/host/PLOVA_AudioEngine.h"
#include "PLOVA/host/PLOVA_BridgeANDROID.h"
#include "PLOVA/host/PLOVA_NotifyResponse.h"
#include "PLOVA/host/StoreKeys.h"
#include "engine/base/Notifications.h"
#include "engine/io/Files.h"
#include "support/EveryHostCall.h"
#include "support/Game.h"

namespace fennimo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

PLOVA_BridgeANDROID& bridge() { return PLOVA_BridgeANDROID::instance(); }

/// Other hosts are written against these, so they cannot change.
TEST(Bridge, CallsTheHostByItsPublishedNamesAndSignatures) {
  Game game;
  makeEveryHostCall("maintheme_2.mp3");
  // Sets make the order of the calls and any repeats irrelevant, so the comparison is just about
  // which signatures exist.
  std::map<std::string, std::set<std::string>> called;
  for (const HostCall& call : game.host.calls()) {
    std::string signature = call.signature();
    constexpr std::string_view kString = "Ljava/lang/String;";
    // Shortens the string type so that the table below stays readable: (Ljava/lang/String;I)V
    // becomes ($I)V. The loop ends because the replacement does not contain the text searched for.
    while (signature.find(kString) != signature.npos)
      signature.replace(signature.find(kString), kString.size(), "$");
    called[call.className].insert(call.method + signature);
  }
  // clang-format off
  EXPECT_EQ(called, (std::map<std::string, std::set<std::string>>{
      {"com/orvane/fennimo/MainActivity", {"startTrailerFullscreen()V", "getSdkLevel()I", "getSetting($)$"}},
      {"com/quillmore/utils/BaseMainActivity", {
          "openURL($)V", "openSettings()V", "startReviewManager()V", "openReviewsPage()V",
          "openFacebookUrlScheme($$)V", "takeScreenshot([BII)V", "startPrintPaintImage([BIII)V",
          "getAttributionData()V", "startGetConnectionStatus()I", "startGetAppVersion()$", "startGetBundleID()$",
          "startGetAndroidID()$", "isPhotoLibraryPermissionStatusDetermined(Z)Z", "hasPhotoLibraryPermission()Z",
          "startTrackScreen($)V", "startTrackEvent($$$$I)V", "getDebugSound(I)$", "startAudioDuration($)F",
          "startPdfViewer($)V", "downloadAssetPack($Z)Z", "getAbsoluteAssetPath($$)$"}},
      {"com/quillmore/utils/NativeUtilsSocial", {
          "startLoginWithFacebook()V", "logoutFacebook()V", "isValidFacebookSession()Z", "fillFBUserInfo()V",
          "startLoadFacebookFriends()V", "startPostPhotoWithFacebook([BII)V", "facebookAppExist()Z",
          "startPostPhotoWithTwitter([BII$)V", "isTwitterEnabled()Z", "getFacebookId()$", "getFacebookName()$"}},
      {"com/quillmore/utils/NativeUtilsUserDefault", {
          "setEncryptedStringForKey($$)V", "getEncryptedStringForKey($$)$", "setEncryptedIntegerForKey($I)V",
          "getEncryptedIntegerForKey($I)I", "setEncryptedBoolForKey($Z)V", "getEncryptedBoolForKey($Z)Z",
          "flush()V", "removeEncryptedKey($)V"}}}));
  // clang-format on
  EXPECT_THAT(game.host.events(), ElementsAre("Category|Action|Label|5"));
  // The host is given the full path that Files finds, not the bare file name.
  EXPECT_THAT(game.host.callsOf("startAudioDuration"), ElementsAre(*Files::find("maintheme_2.mp3")));
}

// Each question has a fixed answer when nobody can be asked. The connection counts as present,
// while permissions and packs count as missing.
TEST(Bridge, HasHarmlessResultsWithoutAHost) {
  Stage stage;
  EXPECT_EQ(bridge().getConnectionStatus(), 1);
  EXPECT_EQ(bridge().getAppVersion(), "1.0");
  EXPECT_EQ(bridge().getBundleIdentifier(), "com.quendorapp");
  EXPECT_EQ(bridge().getDeviceID(), "000000");
  EXPECT_EQ(bridge().getAudioDuration("maintheme_2.mp3"), 0);
  EXPECT_FALSE(bridge().hasPhotoLibraryPermission());
  EXPECT_FALSE(bridge().checkResourcesOnDemand("Farm", true));
}

TEST(Bridge, HoldsBackWhatMustNotBeSent) {
  Stage stage;
  RecordingHost host;
  // A Stage with a host but without a Game does not let events out, so this one must leave no call
  // behind.
  bridge().trackEvent("before", "any", "configuration", 0);
  bridge().openURL("");
  bridge().openFacebookUrlScheme("", "");
  EXPECT_THAT(host.calls(), IsEmpty());
  // A connection status of 0 holds the attribution request back.
  host.returns("startGetConnectionStatus", 0);
  bridge().requestAttributionData();
  EXPECT_THAT(host.callsOf("getAttributionData"), IsEmpty());
}

TEST(Bridge, AReviewRequestRestartsTheCountersOnlyIfItIsMade) {
  Game game;
  const auto counters = [] {
    return std::pair(store().get(keys::kActionsGameLeftTotal), store().get(keys::kActionsGameLeftSession));
  };
  // These values differ from the 8 and 2 that a successful request writes, so a reset cannot go
  // unnoticed.
  store().set(keys::kActionsGameLeftTotal, -1);
  store().set(keys::kActionsGameLeftSession, 0);
  store().set(keys::kIsVoted, true);
  EXPECT_FALSE(bridge().requestReview());
  // A user who has already voted is not asked again, and the host is not even called.
  EXPECT_THAT(game.host.calls(), IsEmpty());

  store().set(keys::kIsVoted, false);
  // The host does not know the method, so the request fails and both counters must keep their
  // values.
  game.host.lacks("startReviewManager");
  EXPECT_FALSE(bridge().requestReview());
  EXPECT_EQ(counters(), std::pair(-1, 0));

  game.host.returns("startReviewManager", {});
  EXPECT_TRUE(bridge().requestReview());
  EXPECT_EQ(counters(), std::pair(8, 2));
}

TEST(Bridge, FindsAPacksFilesOnceTheHostHasIt) {
  Game game;
  std::filesystem::create_directory(game.fixtures() + "pack");
  game.addFixture("pack/ark.xml", "<data/>");
  game.addFixture("pack/hollow.xml", "");
  game.host.returns("getAbsoluteAssetPath", game.fixtures() + "pack");
  // The folder is already known to the host, but until the pack is reported as present it must not
  // be searched.
  game.host.returns("downloadAssetPack", false);
  EXPECT_FALSE(bridge().checkResourcesOnDemand("Farm", false));
  EXPECT_FALSE(bridge().existBundleFile("ark.xml"));

  game.host.returns("downloadAssetPack", true);
  EXPECT_TRUE(bridge().checkResourcesOnDemand("Farm", false));
  // The pack's name gets the prefix asset_, and the second argument is empty. The single entry
  // shows that the failed check before did not ask for the path.
  EXPECT_THAT(game.host.callsOf("getAbsoluteAssetPath"), ElementsAre("asset_Farm|"));
  EXPECT_TRUE(bridge().existBundleFile("ark.xml"));
  // An empty file in a pack counts as missing. In the writable folder, which existFile() looks at,
  // an empty file is enough, as the last check shows.
  EXPECT_FALSE(bridge().existBundleFile("hollow.xml"));
  EXPECT_FALSE(bridge().existFile("ark.xml"));
  EXPECT_FALSE(bridge().existFile(""));
  Files::write(Files::writableFolder() + "ark.xml", "");
  EXPECT_TRUE(bridge().existFile("ark.xml"));
}

// The service address ends in exactly one slash and the site address in none, whether or not the
// setting had one. Without any settings the address is empty, but the gate code is still not 0.
TEST(AppSettings, AddressesAreReadyForAPathHoweverTheyWereWritten) {
  RecordingHost host;
  std::map<std::string, std::string> file;
  // The handler refers to the map, so filling it again below changes the next answers. A missing
  // key gives an empty string.
  host.on("getSetting", [&](const HostCall& call) { return file[std::get<std::string>(call.arguments[0])]; });
  EXPECT_EQ(AppSettings::fromHost().serviceAddress, "");
  EXPECT_NE(AppSettings::fromHost().simplifiedGateCode, 0);
  for (const char* written : {"https://a.example", "https://a.example/"}) {
    file = {{"service", written}, {"site", written}, {"gate-code", "42"}};
    const AppSettings settings = AppSettings::fromHost();
    EXPECT_EQ(settings.serviceAddress, "https://a.example/");
    EXPECT_EQ(settings.siteAddress, "https://a.example");
    EXPECT_EQ(settings.simplifiedGateCode, 42);
  }
}

// Collects the three kinds of notification as text: the name, the response number and, directly
// after it, the object. Nothing separates two entries, so an unexpected extra notification makes
// the comparison fail.
struct Answers : testing::Test {
  Answers() {
    for (const char* name : {kNotifyFacebook, kNotifyResponseMessage, kNotifyOnDemandResources}) {
      subscriptions.push_back(subscribe(name, [this, name](const std::any& payload) {
        const auto answer = PLOVA_NotifyResponse::from(payload);
        heard += fmt::format("{} {}{}", name, static_cast<int>(answer.response), answer.object);
      }));
    }
  }

  Game game;
  // The subscriptions are kept as members so that the listeners last through the whole test.
  std::vector<Subscription> subscriptions;
  std::string heard;
};

// A code counts only together with its type: 300 is known for type 3 but gives nothing for type 6.
// Codes next to the known ones, such as 299 and 604, are dropped as well.
TEST_F(Answers, BecomeNotificationsUnlessUnknown) {
  const std::tuple<int, int, const char*> cases[] = {{3, 300, "NOTIFY_Facebook 3000"},
                                                     {3, 301, "NOTIFY_Facebook 3001"},
                                                     {3, 304, "NOTIFY_Facebook 3004"},
                                                     {6, 600, "NOTIFY_ResponseMessage 4000"},
                                                     {6, 603, "NOTIFY_ResponseMessage 4003"},
                                                     {3, 305, ""},
                                                     {3, 299, ""},
                                                     {6, 604, ""},
                                                     {6, 300, ""},
                                                     {7, 0, ""}};
  for (const auto& [type, code, expected] : cases) {
    bridge().setResponse(type, code);
    // Empties the log while reading it, so each case starts with nothing heard.
    EXPECT_EQ(std::exchange(heard, ""), expected) << type << ", " << code;
  }
}

TEST_F(Answers, AboutPacksAreTrackedAndPosted) {
  // Neither of these two calls may post or track anything. A notification from them would show up
  // in front of the first case below.
  bridge().setResponseDataOnDemand(6, 0, "Farm");
  bridge().setResponseDataOnDemand(7, 2, "Farm");
  const std::tuple<int, const char*, const char*> cases[] = {
      {0, "Farm", "5000Farm"}, {1, "low_space", "5002"}, {1, "timeout", "5001"}, {1, "", "5001"}};
  // For code 1, low_space has its own response, and any other message here, even an empty one,
  // becomes 5001. The message is left out of the notification but is tracked.
  for (const auto& [code, message, expected] : cases) {
    bridge().setResponseDataOnDemand(7, code, message);
    EXPECT_EQ(std::exchange(heard, ""), std::string("NOTIFY_OnDemandResources ") + expected);
  }
  EXPECT_THAT(game.host.events(),
              ElementsAre("Ondemand|Request Ok|Farm|0", "Ondemand|Warning|Low disk space|0",
                          "Ondemand|Request Error|timeout|0", "Ondemand|Request Error||0"));
}

TEST_F(Answers, KeepTheSocialUserAndFriends) {
  game.host.returns("getFacebookId", "17");
  game.host.returns("getFacebookName", "Ada");
  // Code 302 makes the bridge ask the host for the id and name and store them, and 301 empties
  // both again.
  bridge().setResponse(3, 302);
  EXPECT_EQ(store().get(keys::kFillUserId) + store().get(keys::kFillUserName), "17Ada");
  bridge().setResponse(3, 301);
  EXPECT_EQ(store().get(keys::kFillUserId) + store().get(keys::kFillUserName), "");

  // The two answers above have posted notifications of their own, which must not mix with the
  // check below.
  heard.clear();
  bridge().setResponseRequestFbFriends(3, 304, {"0", "Nobody"});
  // The list alternates ids and names. The second name for id 1 is ignored, and the last id is
  // dropped because no name follows it. The call before, with code 304, adds no friend and posts
  // nothing.
  bridge().setResponseRequestFbFriends(3, 305, {"1", "Bea", "2", "Cy", "1", "Again", "3"});
  EXPECT_THAT(bridge().getFacebookFriends(),
              ElementsAre(testing::Pair("1", "Bea"), testing::Pair("2", "Cy")));
  EXPECT_EQ(heard, "NOTIFY_Facebook 3005");
}

TEST_F(Answers, TheVideosEndStartsTheMusicUnlessItIsOff) {
  int ends = 0;
  bridge().setSelectorVideoInterrupted([&] { ++ends; });
  // With the music off the callback still runs, but no sound starts.
  store().set(keys::kMusicDisabled, true);
  bridge().setResponse(5, 500);
  EXPECT_EQ(ends, 1);
  EXPECT_THAT(game.sounds.played(), IsEmpty());

  store().set(keys::kMusicDisabled, false);
  // An empty callback is allowed, and the music must start without it.
  bridge().setSelectorVideoInterrupted({});
  PLOVA_AudioEngine::sharedInstance().setBackgroundMusicVolume(0.1f);
  bridge().setResponse(5, 500);
  const auto music = SoundLog::playing("maintheme_2.mp3");
  ASSERT_TRUE(music);
  EXPECT_TRUE(music->loop);
  // Starting the music this way sets its usual volume of 0.3, not the 0.1 chosen just before.
  EXPECT_EQ(music->volume, 0.3f);
}

}  // namespace
}  // namespace fennimo
