/*
 * Takes the host's answers, each a type and a code, and passes them on to the game as
 * notifications or, for the logo video, through the stored callback. The base class sends the
 * requests; these methods are entered later with the outcome. The store and the friends map are
 * updated before the notification goes out, so that listeners find the new values. A pair of type
 * and code that fits no branch is ignored.
 */
#include "PLOVA/host/PLOVA_BridgeANDROID.h"

#include "PLOVA/host/HostClasses.h"
#include "PLOVA/host/JniHelpers.h"
#include "PLOVA/host/PLOVA_AudioEngine.h"
#include "PLOVA/host/PLOVA_NotifyResponse.h"
#include "PLOVA/host/StoreKeys.h"
#include "engine/base/Immortal.h"
#include "engine/base/Notifications.h"

namespace fennimo {
namespace {

// These numbers must agree with those that the host sends. Codes between a First and its Last are
// translated by their distance from the First.
enum Code {
  kPackReady = 0,
  kPackFailed = 1,
  kSocialFirst = 300,
  kSocialLoggedOut = 301,
  kSocialUserInfo = 302,
  kSocialLast = 304,
  kSocialFriends = 305,
  kVideoEnded = 500,
  kPictureFirst = 600,
  kPictureLast = 603,
};

void post(const char* name, enNotifyResponse response, const std::string& object = {}) {
  postNotification(name, PLOVA_NotifyResponse{response, object});
}

// Relies on the enumerators following one another in the order of the codes: 302 - 300 = 2 gives
// the second one after SocialLoggedIn.
enNotifyResponse nthAfter(enNotifyResponse first, int n) {
  return static_cast<enNotifyResponse>(static_cast<int>(first) + n);
}

}  // namespace

PLOVA_BridgeANDROID& PLOVA_BridgeANDROID::instance() { return immortal<PLOVA_BridgeANDROID>(); }

void PLOVA_BridgeANDROID::setResponse(int type, int code) {
  // kSocialFriends, 305, lies outside this range because the friends come with a list, through
  // setResponseRequestFbFriends.
  if (type == kSocial && code >= kSocialFirst && code <= kSocialLast) {
    onSocialAnswer(code);
  } else if (type == kVideo && code == kVideoEnded) {
    onVideoEnded();
  } else if (type == kPicture && code >= kPictureFirst && code <= kPictureLast) {
    post(kNotifyResponseMessage, nthAfter(enNotifyResponse::PhotoPermissionAnswered, code - kPictureFirst));
  }
}

void PLOVA_BridgeANDROID::onSocialAnswer(int code) {
  if (code == kSocialLoggedOut) {
    for (const auto& key : {keys::kFillUserId, keys::kFillUserName, keys::kNickname}) store().set(key, "");
  } else if (code == kSocialUserInfo) {
    // The answer carries only a code, so the id and the name are fetched from the host here.
    store().set(keys::kFillUserId, JniHelpers::jniCommonStringCall("getFacebookId", CLASS_NAME_SOCIAL));
    store().set(keys::kFillUserName, JniHelpers::jniCommonStringCall("getFacebookName", CLASS_NAME_SOCIAL));
  }
  store().flush();
  post(kNotifyFacebook, nthAfter(enNotifyResponse::SocialLoggedIn, code - kSocialFirst));
}

void PLOVA_BridgeANDROID::onVideoEnded() {
  if (!store().get(keys::kMusicDisabled)) {
    auto& audio = PLOVA_AudioEngine::sharedInstance();
    audio.playBackgroundMusic("maintheme_2.mp3", true);
    // The track starts at the volume last set, and this brings it and later tracks to the default.
    audio.setBackgroundMusicVolume(PLOVA_AudioEngine::kMusicVolume);
  }
  // A copy, since the callback may clear itself.
  if (const auto ended = videoInterrupted_) ended();
}

void PLOVA_BridgeANDROID::setResponseDataOnDemand(int type, int code, const std::string& message) {
  if (type != kAssetPack) return;
  if (code == kPackReady) {
    trackEvent("Ondemand", "Request Ok", message, 0);
    post(kNotifyOnDemandResources, enNotifyResponse::PackReady, message);
  } else if (code == kPackFailed && message == "low_space") {
    // Low space shares its code with the other failures, so it must be tested before them.
    trackEvent("Ondemand", "Warning", "Low disk space", 0);
    post(kNotifyOnDemandResources, enNotifyResponse::PackLowSpace);
  } else if (code == kPackFailed) {
    trackEvent("Ondemand", "Request Error", message, 0);
    post(kNotifyOnDemandResources, enNotifyResponse::PackError);
  }
}

void PLOVA_BridgeANDROID::setResponseRequestFbFriends(int type, int code,
                                                      const std::vector<std::string>& items) {
  if (type != kSocial || code != kSocialFriends) return;
  // Ids and names alternate, and an id without a name at the end is dropped: five items give two
  // friends. An id already in the map keeps its present name.
  for (std::size_t i = 0; i + 1 < items.size(); i += 2) facebookFriends_.emplace(items[i], items[i + 1]);
  post(kNotifyFacebook, enNotifyResponse::SocialFriends);
}

}  // namespace fennimo
