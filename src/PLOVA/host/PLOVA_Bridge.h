#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>

namespace fennimo {

/// Everything that the game asks of its host. Without a host, an operation does nothing and gives a harmless
/// result. The answers come back through `PLOVA_BridgeANDROID`.
class PLOVA_Bridge {
 public:
  /// RGBA, top row first.
  using Pixels = std::span<const std::uint8_t>;

  static PLOVA_Bridge& sharedBridge();

  // Ways out of the game. An empty address does nothing.
  void openURL(const std::string& url);
  void openStore(const std::string& url) { openURL(url); }
  void openFacebookUrlScheme(const std::string& scheme, const std::string& url);
  void openSettings();
  void openReviewsPage();
  /// Has the host ask for a review and restarts the popup counters. False when the user has voted already,
  /// or when the host cannot ask.
  bool requestReview();

  // Pictures.
  /// Whether the user has answered the question about the photo library. With `ask` the host puts it if need
  /// be, and `kNotifyResponseMessage` follows.
  bool isPhotoLibraryPermissionStatusDetermined(bool ask);
  bool hasPhotoLibraryPermission();
  /// Saves a picture in the photo library.
  void takeScreenshot(Pixels pixels, int width, int height);
  void printPaintImage(Pixels pixels, int width, int height);
  void getPaperToy(int number);

  // The logo video.
  void startVideoPlayer();
  /// What to call when the video has ended; `{}` for nothing.
  void setSelectorVideoInterrupted(std::function<void()> ended) { videoInterrupted_ = std::move(ended); }

  // The device.
  /// 0 when there is no network.
  int getConnectionStatus();
  std::string getAppVersion();
  std::string getBundleIdentifier();
  std::string getDeviceID();
  /// The Android API level that the host matches; 0 when it is not known.
  int getSdkLevel();
  std::string getDebugSound(int number);
  /// In seconds; 0 when it is not known.
  float getAudioDuration(const std::string& file);

  // Files.
  /// Whether the writable folder has a file `name`.
  bool existFile(const std::string& name);
  bool existCacheFile(const std::string& name) { return existFile(name); }
  /// Whether the assets have a file `name` with something in it.
  bool existBundleFile(const std::string& name);
  /// Whether the asset pack of the world `name` is here; from then on its files are found. With `download` a
  /// missing one is fetched, and `kNotifyOnDemandResources` follows.
  bool checkResourcesOnDemand(const std::string& name, bool download);
  std::string getAssetPackPath(const std::string& pack);

  // Analytics.
  void requestAttributionData();
  void trackScreen(const std::string& name);
  /// Dropped unless the remote configuration has turned tracking on.
  void trackEvent(const std::string& category, const std::string& action, const std::string& label,
                  int value);

  // Social networks. `kNotifyFacebook` tells how things went.
  void loginWithFacebook();
  void logoutFromFacebook();
  bool isValidFacebookSession();
  void fillUserInfo();
  void loadFacebookFriends();
  /// Names by id.
  const std::map<std::string, std::string>& getFacebookFriends() const { return facebookFriends_; }
  bool facebookAppExist();
  void postPhotoWithFacebook(Pixels pixels, int width, int height);
  bool isTwitterEnable();
  void postPhotoWithTwitter(Pixels pixels, int width, int height, const std::string& text);

 protected:
  PLOVA_Bridge() = default;

  std::function<void()> videoInterrupted_;
  std::map<std::string, std::string> facebookFriends_;
};

}  // namespace fennimo
