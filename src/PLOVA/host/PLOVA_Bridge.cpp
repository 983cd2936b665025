/*
 * Turns the game's requests into calls of static Java methods that are chosen by class and method
 * name. Most go through the JniHelpers calls, where a missing answer becomes zero, false or an
 * empty string; callHost is used directly where another default is wanted. Results that take time
 * come back later to the PLOVA_BridgeANDROID object, which is the very object that sharedBridge
 * gives out. File checks are answered by Files without the host.
 */
#include "PLOVA/host/PLOVA_Bridge.h"

#include <filesystem>

#include "PLOVA/host/HostClasses.h"
#include "PLOVA/host/JniHelpers.h"
#include "PLOVA/host/PLOVA_BridgeANDROID.h"
#include "PLOVA/host/StoreKeys.h"
#include "PLOVA/promo/PLOVA_AdvManager.h"
#include "PLOVA/promo/PLOVA_Network.h"
#include "engine/io/Files.h"

namespace fennimo {
namespace {

using namespace JniHelpers;

/// Goes with every analytics event.
constexpr char kEventSource[] = "fennimo";
constexpr std::string_view kTweetTagLine = " - made with Fennimo @orvane";
constexpr std::size_t kTweetBytes = 140;

// Pixels is only a view of the caller's memory, so the host call is given bytes of its own.
Bytes copyOf(PLOVA_Bridge::Pixels pixels) { return {pixels.begin(), pixels.end()}; }

/// At most `bytes` of `text`, in whole UTF-8 characters.
std::string shortened(const std::string& text, std::size_t bytes) {
  while (bytes > 0 && bytes < text.size() && (text[bytes] & 0xC0) == 0x80) --bytes;
  // The loop has moved the cut back while the first byte left out was a continuation byte. Cutting
  // "aé", three bytes, at 2 would split the "é", so the cut moves to 1 and leaves "a". A text that
  // already fits is returned whole.
  return text.substr(0, bytes);
}

}  // namespace

// Requests and answers share one object, so the callback and the friends map in this base class
// are the ones that the answering methods use.
PLOVA_Bridge& PLOVA_Bridge::sharedBridge() { return PLOVA_BridgeANDROID::instance(); }

void PLOVA_Bridge::openURL(const std::string& url) {
  if (!url.empty()) jniCommonVoidCall("openURL", CLASS_NAME, url);
}

void PLOVA_Bridge::openFacebookUrlScheme(const std::string& scheme, const std::string& url) {
  // One of the two is enough; the call is dropped only when both are empty.
  if (!scheme.empty() || !url.empty()) jniCommonVoidCall("openFacebookUrlScheme", CLASS_NAME, scheme, url);
}

void PLOVA_Bridge::openSettings() { jniCommonVoidCall("openSettings", CLASS_NAME); }

void PLOVA_Bridge::openReviewsPage() { jniCommonVoidCall("openReviewsPage", CLASS_NAME); }

bool PLOVA_Bridge::requestReview() {
  // The vote is looked up first, so the host is not troubled for a user who has voted. When the
  // host cannot ask, the counters keep their values.
  if (store().get(keys::kIsVoted) || !callHost(CLASS_NAME, "startReviewManager")) return false;
  for (const auto& counter : {keys::kActionsGameLeftTotal, keys::kActionsGameLeftSession}) {
    // Each key carries its own starting value as its fallback.
    store().set(counter, counter.fallback);
  }
  store().flush();
  return true;
}

bool PLOVA_Bridge::isPhotoLibraryPermissionStatusDetermined(bool ask) {
  return jniCommonBoolCall("isPhotoLibraryPermissionStatusDetermined", CLASS_NAME, ask);
}

bool PLOVA_Bridge::hasPhotoLibraryPermission() {
  return jniCommonBoolCall("hasPhotoLibraryPermission", CLASS_NAME);
}

void PLOVA_Bridge::takeScreenshot(Pixels pixels, int width, int height) {
  jniCommonVoidCall("takeScreenshot", CLASS_NAME, copyOf(pixels), width, height);
}

void PLOVA_Bridge::printPaintImage(Pixels pixels, int width, int height) {
  const int length = static_cast<int>(pixels.size());
  jniCommonVoidCall("startPrintPaintImage", CLASS_NAME, copyOf(pixels), length, width, height);
}

void PLOVA_Bridge::getPaperToy(int number) {
  jniCommonVoidCall("startPdfViewer", CLASS_NAME, fmt::format("PaperToys_{}.pdf", number));
}

// The function given to setSelectorVideoInterrupted is read when the end is reported, so it must
// be set by then.
void PLOVA_Bridge::startVideoPlayer() {
  jniCommonVoidCall("startTrailerFullscreen", CLASS_NAME_MAIN_ACTIVITY);
}

int PLOVA_Bridge::getConnectionStatus() {
  // Without an answer the device counts as connected. jniCommonIntCall would give 0 here, which
  // means no network.
  return callHost<int>(CLASS_NAME, "startGetConnectionStatus").value_or(1);
}

std::string PLOVA_Bridge::getAppVersion() {
  return callHost<std::string>(CLASS_NAME, "startGetAppVersion").value_or("1.0");
}

std::string PLOVA_Bridge::getBundleIdentifier() {
  return callHost<std::string>(CLASS_NAME, "startGetBundleID").value_or("com.quendorapp");
}

std::string PLOVA_Bridge::getDeviceID() {
  return callHost<std::string>(CLASS_NAME, "startGetAndroidID").value_or("000000");
}

int PLOVA_Bridge::getSdkLevel() { return jniCommonIntCall("getSdkLevel", CLASS_NAME_MAIN_ACTIVITY); }

std::string PLOVA_Bridge::getDebugSound(int number) {
  return jniCommonStringCall("getDebugSound", CLASS_NAME, number);
}

float PLOVA_Bridge::getAudioDuration(const std::string& file) {
  const auto path = Files::find(file);
  // The host is given the path that was found, not the asset's name, and is not called for a file
  // that is not there.
  return path ? jniCommonFloatCall("startAudioDuration", CLASS_NAME, *path) : 0;
}

bool PLOVA_Bridge::existFile(const std::string& name) {
  // An empty name would test the writable folder itself, not a file in it.
  return !name.empty() && Files::exists(Files::writableFolder() + name);
}

bool PLOVA_Bridge::existBundleFile(const std::string& name) {
  const auto path = Files::find(name);
  std::error_code error;
  // This overload reports failure through `error` instead of throwing. Its result is then the
  // largest unsigned value, which passes the test for more than 0, so `error` has to be tested as
  // well, and after the call.
  return path && std::filesystem::file_size(*path, error) > 0 && !error;
}

bool PLOVA_Bridge::checkResourcesOnDemand(const std::string& name, bool download) {
  // The folder is added only when the pack is already here. After a download has been started this
  // gives false, and another call is needed once the pack has arrived.
  if (!jniCommonBoolCall("downloadAssetPack", CLASS_NAME, name, download)) return false;
  // A world that came with the game has no folder of its own.
  if (const std::string folder = getAssetPackPath("asset_" + name); !folder.empty())
    Files::addSearchPath(folder);
  return true;
}

std::string PLOVA_Bridge::getAssetPackPath(const std::string& pack) {
  return jniCommonStringCall("getAbsoluteAssetPath", CLASS_NAME, pack, "");
}

void PLOVA_Bridge::requestAttributionData() {
  // Without a connection the request is dropped, not kept for later.
  if (PLOVA_Network::checkConnection()) jniCommonVoidCall("getAttributionData", CLASS_NAME);
}

void PLOVA_Bridge::trackScreen(const std::string& name) {
  jniCommonVoidCall("startTrackScreen", CLASS_NAME, name);
}

void PLOVA_Bridge::trackEvent(const std::string& category, const std::string& action,
                              const std::string& label, int value) {
  // The switch is read for each event, so events from before it was turned on are lost, not
  // queued.
  if (!PLOVA_AdvManager::sharedInstance().getConfigTrackEnabled()) return;
  jniCommonVoidCall("startTrackEvent", CLASS_NAME, category, action, label, kEventSource, value);
}

void PLOVA_Bridge::loginWithFacebook() { jniCommonVoidCall("startLoginWithFacebook", CLASS_NAME_SOCIAL); }

void PLOVA_Bridge::logoutFromFacebook() { jniCommonVoidCall("logoutFacebook", CLASS_NAME_SOCIAL); }

bool PLOVA_Bridge::isValidFacebookSession() {
  return jniCommonBoolCall("isValidFacebookSession", CLASS_NAME_SOCIAL);
}

void PLOVA_Bridge::fillUserInfo() { jniCommonVoidCall("fillFBUserInfo", CLASS_NAME_SOCIAL); }

// The names arrive later through setResponseRequestFbFriends; until then getFacebookFriends gives
// what earlier answers left in the map.
void PLOVA_Bridge::loadFacebookFriends() { jniCommonVoidCall("startLoadFacebookFriends", CLASS_NAME_SOCIAL); }

bool PLOVA_Bridge::facebookAppExist() { return jniCommonBoolCall("facebookAppExist", CLASS_NAME_SOCIAL); }

void PLOVA_Bridge::postPhotoWithFacebook(Pixels pixels, int width, int height) {
  jniCommonVoidCall("startPostPhotoWithFacebook", CLASS_NAME_SOCIAL, copyOf(pixels), width, height);
}

bool PLOVA_Bridge::isTwitterEnable() { return jniCommonBoolCall("isTwitterEnabled", CLASS_NAME_SOCIAL); }

void PLOVA_Bridge::postPhotoWithTwitter(Pixels pixels, int width, int height, const std::string& text) {
  // The tag line takes 28 of the 140 bytes and leaves 112 for the text. Only the text is cut, so
  // the tag line stays whole.
  const std::string message = shortened(text, kTweetBytes - kTweetTagLine.size()).append(kTweetTagLine);
  jniCommonVoidCall("startPostPhotoWithTwitter", CLASS_NAME_SOCIAL, copyOf(pixels), width, height, message);
}

}  // namespace fennimo
