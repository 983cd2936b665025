#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "PLOVA/promo/PLOVA_Adv.h"
#include "PLOVA/promo/PLOVA_Banner.h"
#include "PLOVA/promo/PLOVA_Store_Config.h"
#include "engine/base/Ref.h"

namespace engine {
class Sprite;
}
namespace pugi {
class xml_document;
}

namespace fennimo {

/// Keeps what the maker's web service sends: the remote configuration, and the advert, banner and store
/// lists with their pictures. Main thread only.
class PLOVA_AdvManager {
 public:
  /// Null when the request failed or the answer is not XML.
  using Answer = const pugi::xml_document*;

  static PLOVA_AdvManager& sharedInstance();

  // Each sends one request, when there is a network and a service address, and returns at once.
  void loadPLOVA_Config();
  void loadPLOVA_Adv();
  void loadPLOVA_Store();
  void loadPLOVA_Banner();
  // True from the request until the list's pictures have been fetched.
  bool getIsLoadingAdvData() const { return isLoadingAdvData_; }
  bool getIsLoadingStoreData() const { return isLoadingStoreData_; }

  /// Applies a configuration document.
  void onHttpRequestConfigCompleted(Answer answer);
  /// Arms the simplified parental gate when it equals the app's own code.
  int getConfigCode() const { return configCode_; }
  /// Attempts at the simplified parental gate.
  int getConfigValue() const { return configValue_; }
  /// Games that follow the chosen one in a play sequence.
  int getConfigSequenceCount() const { return configSequenceCount_; }
  /// Whether analytics events go to the host.
  bool getConfigTrackEnabled() const { return configTrackEnabled_; }

  /// Whether there are adverts and all their pictures are cached. If not, the list will be fetched anew.
  bool checkAdvImagesAndSetUDEF();
  /// The next advert in turn, whose link it stores as "LINK_CURRENT_ADV"; else the placeholder.
  engine::RefPtr<engine::Sprite> loadCurrentAdvImage();
  /// Whether the store list and all its pictures are cached. If not, the list will be fetched anew.
  bool checkStoreImagesAndSetUDEF();
  /// The path of the store list of the interface's language, whether or not it has been fetched.
  static std::string getStoreFilename();
  /// The banner that the promotion popup shows, or null.
  const PLOVA_Banner* getCurrentBanner() const { return currentBanner_ ? &*currentBanner_ : nullptr; }
  /// Fetches the current banner's picture, if it is missing.
  void startUpdateBanner();

 private:
  void onHttpRequestAdvCompleted(Answer answer);
  void onHttpRequestStoreCompleted(Answer answer);
  void onHttpRequestBannerCompleted(Answer answer);
  void loadBannerList();
  void loadAdvImagesAsync();
  void loadStoreImagesAsync();
  void loadBannerImageAsync();

  // The cached lists are read when they are first needed, and again only once they have been replaced.
  const std::vector<PLOVA_Adv>& adverts();
  const std::optional<PLOVA_Banner>& listedBanner();
  /// The store list at `path`, or null when it cannot be read.
  const PLOVA_Store_Config* storeList(const std::string& path);
  /// Removes the pictures that neither the cached lists nor the current banner name.
  void removeUnusedPictures();

  std::optional<std::vector<PLOVA_Adv>> listAdv_;
  std::optional<std::optional<PLOVA_Banner>> listedBanner_;
  std::map<std::string, std::optional<PLOVA_Store_Config>> storeLists_;
  std::optional<PLOVA_Banner> currentBanner_;
  bool isLoadingAdvData_ = false;
  bool isLoadingStoreData_ = false;
  bool isLoadingBannerImage_ = false;
  int configCode_ = 0;
  int configValue_ = 5;
  int configSequenceCount_ = 2;
  int configDebugMode_ = 0;
  bool configTrackEnabled_ = false;
};

}  // namespace fennimo
