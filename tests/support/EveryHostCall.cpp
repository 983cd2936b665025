/*
 * Feeds the advertising manager a configuration, then calls the bridge method after method, and
 * ends with the encrypted preferences and the application settings. Results are dropped, apart
 * from the preferences, which are written back under their own keys, so a caller has to judge the
 * run by what the host received.
 */
#include "support/EveryHostCall.h"

#include <array>
#include <pugixml.hpp>

#include "PLOVA/host/AppSettings.h"
#include "PLOVA/host/PLOVA_BridgeANDROID.h"
#include "PLOVA/host/PLOVA_UserDefault.h"
#include "PLOVA/promo/PLOVA_AdvManager.h"

namespace fennimo {

void makeEveryHostCall(const std::string& sound) {
  pugi::xml_document configuration;
  configuration.load_string("<listConfigRoot><configTrackVolume>100</configTrackVolume></listConfigRoot>");
  // Has to come before the calls below, because `trackEvent` sends only while tracking is on.
  PLOVA_AdvManager::sharedInstance().onHttpRequestConfigCompleted(&configuration);

  // Two RGBA pixels in one row, red then blue: 2 x 1 x 4 = 8 bytes, which fits the width 2 and
  // height 1 passed along with them.
  constexpr std::array<std::uint8_t, 8> kRedAndBlue{255, 0, 0, 255, 0, 0, 255, 255};
  auto& bridge = PLOVA_BridgeANDROID::instance();
  bridge.openStore("https://example.org/?a=1&b=$(c)");
  bridge.openFacebookUrlScheme("app://page", "https://example.org/page");
  bridge.openSettings();
  bridge.openReviewsPage();
  bridge.requestReview();
  bridge.isPhotoLibraryPermissionStatusDetermined(true);
  bridge.hasPhotoLibraryPermission();
  bridge.takeScreenshot(kRedAndBlue, 2, 1);
  bridge.printPaintImage(kRedAndBlue, 2, 1);
  bridge.getPaperToy(3);
  bridge.startVideoPlayer();
  bridge.getAppVersion();
  bridge.getBundleIdentifier();
  bridge.getDeviceID();
  bridge.getSdkLevel();
  bridge.getDebugSound(1);
  bridge.getAudioDuration(sound);
  bridge.checkResourcesOnDemand("Farm", true);
  bridge.getAssetPackPath("asset_Farm");
  bridge.requestAttributionData();
  bridge.trackScreen("Screen");
  bridge.trackEvent("Category", "Action", "Label", 5);
  bridge.loginWithFacebook();
  bridge.logoutFromFacebook();
  bridge.isValidFacebookSession();
  bridge.fillUserInfo();
  bridge.loadFacebookFriends();
  bridge.facebookAppExist();
  bridge.postPhotoWithFacebook(kRedAndBlue, 2, 1);
  bridge.isTwitterEnable();
  bridge.postPhotoWithTwitter(kRedAndBlue, 2, 1, "Look");
  bridge.setResponse(PLOVA_BridgeANDROID::kSocial, 302);

  auto& preferences = PLOVA_UserDefault::sharedUserDefault();
  // The read runs first, being an argument of the write. A host that lacks the key and answers
  // with the fallback gets that stored, here "a".
  preferences.setEncryptedStringForKey("text", preferences.getEncryptedStringForKey("text", "a"));
  preferences.setEncryptedBoolForKey("flag", preferences.getEncryptedBoolForKey("flag", true));
  preferences.setEncryptedIntegerForKey("count", preferences.getEncryptedIntegerForKey("count", 4));
  // Follows the write of the same key, so a host that stores preferences has an entry to remove.
  preferences.removeEncryptedKey("flag");
  preferences.flush();
  AppSettings::fromHost();
}

}  // namespace fennimo
