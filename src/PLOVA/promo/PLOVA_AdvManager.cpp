/*
 * Asks the web service for the configuration and three lists, and keeps the lists on disk with
 * their pictures. A list answer goes through `saveIfNewer`; a list with a higher version replaces
 * the file and drops the parsed copy, so the next use reads the file again. Pictures that nothing
 * names are then removed. Advert and store pictures are fetched right after, the banner's by
 * `startUpdateBanner`. The check methods confirm that the pictures have arrived and otherwise set
 * the stored version to 0, which lets the next answer in as new.
 */
#include "PLOVA/promo/PLOVA_AdvManager.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <limits>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "PLOVA/host/AppSettings.h"
#include "PLOVA/host/Localization.h"
#include "PLOVA/host/PLOVA_Bridge.h"
#include "PLOVA/host/StoreKeys.h"
#include "PLOVA/promo/AppId.h"
#include "PLOVA/promo/PLOVA_Network.h"
#include "PLOVA/promo/PictureCache.h"
#include "engine/base/Immortal.h"
#include "engine/base/Random.h"
#include "engine/io/Files.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Sprite.h"

namespace fennimo {
namespace {

/// The one "configRange" that leaves the promotion popup on.
constexpr int kRangeWithBanner = 181;

std::string languageCode() { return PLOVA_LocalizedString("codicelingua"); }
std::string advListPath() { return Files::writableFolder() + "list_adv.xml"; }
std::string bannerListPath() { return Files::writableFolder() + "list_banner.xml"; }

std::string languageForm() { return "lang=" + HttpClient::percentEncoded(languageCode()); }
std::string appForm() { return fmt::format("{}&appId={}", languageForm(), kAppId); }

// An empty service address switches all requests off, just as a missing network does.
bool isServiceReachable() {
  return !appSettings().serviceAddress.empty() && PLOVA_Network::checkConnection();
}

void request(const char* script, std::string form, std::function<void(const pugi::xml_document*)> handler) {
  HttpClient::send({.url = appSettings().serviceAddress + script, .body = std::move(form)},
                   [handler = std::move(handler)](const HttpResponse& response) {
                     pugi::xml_document document;
                     const bool parsed = response.succeeded &&
                                         document.load_buffer(response.body.data(), response.body.size());
                     // The document lives only while `handler` runs, so a handler has to copy or
                     // save what it wants to keep.
                     handler(parsed ? &document : nullptr);
                   });
}

/// The version of a list: a plain decimal number below the largest that the store keeps, so that a later
/// list can always be newer. None for anything else, such as a number too long to keep.
std::optional<int> versionOf(pugi::xml_node list) {
  std::string_view text = list.child("check").child_value();
  constexpr std::string_view kSpace = " \t\r\n";
  // For " 12\n" the first cut leaves "12\n" and the second "12". Text of spaces alone ends up
  // empty: the search finds nothing, and `min` limits the cut to the whole text.
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  text.remove_suffix(text.size() - std::min(text.find_last_not_of(kSpace) + 1, text.size()));
  int version = 0;
  // The digits are checked first because `from_chars` would accept "-5", and would read "12a" as
  // 12.
  if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }) ||
      std::from_chars(text.data(), text.data() + text.size(), version).ec != std::errc() ||
      version == std::numeric_limits<int>::max())
    return std::nullopt;
  return version;
}

/// Earlier builds stored any longer number as the largest, which no list could pass: that is nothing cached.
int storedVersion(const StoreKey<int>& versionKey) {
  const int version = store().get(versionKey);
  return version == std::numeric_limits<int>::max() ? 0 : version;
}

enum class ListAnswer {
  Refused,  ///< Its version is not one: nothing is kept.
  Known,    ///< Not newer than the cached list, or it could not be saved.
  Saved,
};

/// Saves `list` and notes its version, if that is higher than the one in `versionKey`. The caller flushes.
ListAnswer saveIfNewer(const pugi::xml_document& list, const char* root, const StoreKey<int>& versionKey,
                       const std::string& path) {
  // An answer without `root` gives a null node with an empty version text, so it is refused as
  // well.
  const auto version = versionOf(list.child(root));
  if (!version) return ListAnswer::Refused;
  // With 7 stored, an answer of 7 is known and one of 8 is saved. After `forgetVersion` any
  // version from 1 up is saved.
  if (*version <= storedVersion(versionKey)) return ListAnswer::Known;
  std::ostringstream text;
  list.save(text, "\t", pugi::format_default, pugi::encoding_utf8);
  // The file is written before the version is noted. If writing fails, the old version stays and
  // the next answer tries again.
  if (!Files::write(path, text.view())) return ListAnswer::Known;
  store().set(versionKey, *version);
  return ListAnswer::Saved;
}

/// Version 0 says that nothing usable is cached: the next answer is saved and its pictures are fetched.
void forgetVersion(const StoreKey<int>& versionKey) {
  store().set(versionKey, 0);
  store().flush();
}

/// Sets `completeKey` if the picture of every record is cached, and forgets the list's version if not.
template <class Record>
bool checkImages(const std::vector<Record>& records, const StoreKey<bool>& completeKey,
                 const StoreKey<int>& versionKey) {
  const auto isCached = [](const Record& record) {
    return PLOVA_Bridge::sharedBridge().existCacheFile(record.fileName);
  };
  if (!std::ranges::all_of(records, isCached)) {
    forgetVersion(versionKey);
    return false;
  }
  store().set(completeKey, true);
  store().flush();
  return true;
}

/// An install stays in the first test group that it is given. Gives the group, negative while there is none.
int joinTestGroup(const StoreKey<int>& key, pugi::xml_text offered) {
  // The -1 stands for an install without a group, as 0 is a group too.
  const int stored = store().get(key, -1);
  if (stored >= 0) return stored;
  // With nothing offered, the negative number is stored again, so a later configuration can still
  // assign a group.
  store().set(key, offered.as_int(stored));
  return store().get(key);
}

}  // namespace

PLOVA_AdvManager& PLOVA_AdvManager::sharedInstance() { return immortal<PLOVA_AdvManager>(); }

// The remote configuration.

void PLOVA_AdvManager::loadPLOVA_Config() {
  if (!isServiceReachable()) return;
  request("getConfig_xml.php", appForm(), callback(this, &PLOVA_AdvManager::onHttpRequestConfigCompleted));
}

void PLOVA_AdvManager::onHttpRequestConfigCompleted(Answer answer) {
  if (!answer) return;
  // An element that is absent or empty reads as the default given to `as_int`.
  const auto text = [root = answer->child("listConfigRoot")](const char* name) {
    return root.child(name).text();
  };

  configCode_ = text("configCode").as_int(configCode_);
  configValue_ = text("configValue").as_int(configValue_);
  configSequenceCount_ = text("configSequenceCount").as_int(configSequenceCount_);
  configDebugMode_ = text("configDebugMode").as_int(configDebugMode_);
  // The draw is at least 1 and at most 99, so a volume of 100 always enables tracking and one of 0
  // never does. Without the element the current setting stays.
  if (const auto volume = text("configTrackVolume"))
    configTrackEnabled_ = randomBelow(99) + 1 < volume.as_int();

  const int homeGroup = joinTestGroup(keys::kMultiHomepageTestEnabled, text("configTestHome"));
  // A homepage that is already above 0 is left alone.
  if (homeGroup >= 1 && store().get(keys::kMultiHomepage) <= 0 && text("configHomeID"))
    store().set(keys::kMultiHomepage, 1);
  joinTestGroup(keys::kSequenceScenesTestEnabled, text("configTestSequence"));
  // The configuration can switch the stored debug mode off here, but not on.
  if (configDebugMode_ <= 0) store().set(keys::kDebugMode, false);
  // An absent element reads as 0, which disables the banner too.
  store().set(keys::kBannerDisabled, text("configRange").as_int() != kRangeWithBanner);
  store().flush();
}

// Adverts.

void PLOVA_AdvManager::loadPLOVA_Adv() {
  if (isLoadingAdvData_ || !isServiceReachable()) return;
  isLoadingAdvData_ = true;
  request("getAdv_xml.php", languageForm(), callback(this, &PLOVA_AdvManager::onHttpRequestAdvCompleted));
}

void PLOVA_AdvManager::onHttpRequestAdvCompleted(Answer answer) {
  // Lowered even after a failure, or no later call could send a request. `loadAdvImagesAsync`
  // raises it again for the pictures.
  isLoadingAdvData_ = false;
  if (!answer) return;
  const ListAnswer list = saveIfNewer(*answer, "listAdvRoot", keys::kDatacheckFileAdv, advListPath());
  if (list == ListAnswer::Refused) return;
  if (list == ListAnswer::Saved) {
    store().set(keys::kAdvImagesDownloaded, false);
    store().set(keys::kPosNextAdv, 0);
    store().flush();
    // This must come before the calls below: both use `adverts()`, which would otherwise still
    // give the replaced list.
    listAdv_.reset();
  }
  removeUnusedPictures();
  // This also holds for a known list whose pictures were never confirmed, so a download that was
  // cut short is tried again.
  if (!store().get(keys::kAdvImagesDownloaded)) loadAdvImagesAsync();
}

// The reference is valid until `listAdv_` is reset, when a newer list arrives. An unreadable file
// is kept as an empty list and is not read again before that.
const std::vector<PLOVA_Adv>& PLOVA_AdvManager::adverts() {
  if (!listAdv_) listAdv_ = PLOVA_Adv::readList(advListPath());
  return *listAdv_;
}

void PLOVA_AdvManager::loadAdvImagesAsync() {
  std::vector<PictureDownload> pictures;
  for (const auto& advert : adverts()) pictures.push_back({advert.linkImage, advert.fileName});
  isLoadingAdvData_ = true;
  downloadPictures(std::move(pictures), [this] { isLoadingAdvData_ = false; });
}

bool PLOVA_AdvManager::checkAdvImagesAndSetUDEF() {
  // Nothing is judged during a download, since a picture still on its way would count as missing
  // and reset the version.
  if (isLoadingAdvData_) return false;
  if (adverts().empty()) {
    forgetVersion(keys::kDatacheckFileAdv);
    return false;
  }
  // Once the pictures are confirmed, the files are not looked up again.
  if (store().get(keys::kAdvImagesDownloaded)) return true;
  return store().get(keys::kDatacheckFileAdv) != 0 &&
         checkImages(adverts(), keys::kAdvImagesDownloaded, keys::kDatacheckFileAdv);
}

RefPtr<Sprite> PLOVA_AdvManager::loadCurrentAdvImage() {
  if (checkAdvImagesAndSetUDEF()) {
    // With 3 adverts, a stored 3 gives turn 0 and stores 1. The remainder also brings a position
    // back into range when the list is shorter.
    const size_t turn = static_cast<size_t>(store().get(keys::kPosNextAdv)) % adverts().size();
    const PLOVA_Adv& advert = adverts()[turn];
    store().set(keys::kLinkCurrentAdv, advert.linkAndroid);
    store().set(keys::kPosNextAdv, static_cast<int>(turn) + 1);
    store().flush();
    if (auto picture = create<Sprite>(cachedPicturePath(advert.fileName))) return picture;
    // The file is there but gives no sprite. With the version reset, the next answer clears the
    // downloaded mark and has the pictures fetched again.
    forgetVersion(keys::kDatacheckFileAdv);
  }
  return makeSprite("advplaceholder.png");
}

// The store.

std::string PLOVA_AdvManager::getStoreFilename() {
  return fmt::format("{}list_store_{}.xml", Files::writableFolder(), languageCode());
}

void PLOVA_AdvManager::loadPLOVA_Store() {
  if (isLoadingStoreData_ || !isServiceReachable()) return;
  isLoadingStoreData_ = true;
  request("getDataStore_xml.php", languageForm(),
          callback(this, &PLOVA_AdvManager::onHttpRequestStoreCompleted));
}

void PLOVA_AdvManager::onHttpRequestStoreCompleted(Answer answer) {
  isLoadingStoreData_ = false;
  if (!answer) return;
  const std::string path = getStoreFilename();
  const ListAnswer list = saveIfNewer(*answer, "listStoreDataRoot", keys::kDatacheckFileStore, path);
  if (list == ListAnswer::Refused) return;
  // This ends the life of a pointer that `storeList` gave for this path.
  if (list == ListAnswer::Saved) storeLists_.erase(path);
  removeUnusedPictures();
  // A known list starts no download. If its pictures are incomplete, `checkStoreImagesAndSetUDEF`
  // resets the version, and the same list is then saved as new.
  if (list == ListAnswer::Saved) loadStoreImagesAsync();
}

// A failed read leaves an empty entry, so the file is not parsed again until the entry is erased.
// Adding other lists does not move this one, so its pointer stays valid.
const PLOVA_Store_Config* PLOVA_AdvManager::storeList(const std::string& path) {
  auto [entry, isNew] = storeLists_.try_emplace(path);
  if (isNew) {
    PLOVA_Store_Config list;
    if (list.deserialize(path)) entry->second = std::move(list);
  }
  return entry->second ? &*entry->second : nullptr;
}

void PLOVA_AdvManager::loadStoreImagesAsync() {
  store().set(keys::kStoreImagesDownloaded, false);
  store().flush();
  std::vector<PictureDownload> pictures;
  if (const auto* list = storeList(getStoreFilename())) {
    for (const auto& item : list->allItems()) pictures.push_back({item.dataImageUrl, item.fileName});
  }
  isLoadingStoreData_ = true;
  downloadPictures(std::move(pictures), [this] { isLoadingStoreData_ = false; });
}

bool PLOVA_AdvManager::checkStoreImagesAndSetUDEF() {
  if (isLoadingStoreData_ || store().get(keys::kDatacheckFileStore) == 0) return false;
  const std::string path = getStoreFilename();
  // One version key serves all languages, so it can be set while the current language has no file.
  // The version is then reset below and the list is requested for this language.
  const bool exists = Files::exists(path);
  if (exists && store().get(keys::kStoreImagesDownloaded)) return true;

  const PLOVA_Store_Config* list = exists ? storeList(path) : nullptr;
  // The list must have both a banner and a section to count as usable.
  if (!list || list->banners.empty() || list->sections.empty()) {
    forgetVersion(keys::kDatacheckFileStore);
    return false;
  }
  return checkImages(list->allItems(), keys::kStoreImagesDownloaded, keys::kDatacheckFileStore);
}

// The promotion banner.

void PLOVA_AdvManager::loadPLOVA_Banner() {
  if (isServiceReachable()) {
    request("getBanner_xml.php", appForm(), callback(this, &PLOVA_AdvManager::onHttpRequestBannerCompleted));
  } else {
    loadBannerList();
  }
}

void PLOVA_AdvManager::onHttpRequestBannerCompleted(Answer answer) {
  if (!answer) return;
  const ListAnswer list =
      saveIfNewer(*answer, "listBannerRoot", keys::kDatacheckFileBanner, bannerListPath());
  if (list == ListAnswer::Refused) return;
  if (list == ListAnswer::Saved) {
    // These marks belong to the replaced list, so the new one starts without them.
    store().set(keys::kBannerClicked, false);
    store().set(keys::kBannerShowed, false);
    store().flush();
    listedBanner_.reset();
  }
  // A known list is loaded too, because `loadPLOVA_Banner` reads the cached one itself only when
  // the service is out of reach.
  loadBannerList();
  removeUnusedPictures();
}

// The outer optional tells whether the file has been read, the inner one whether it held a banner
// for this app. A list without one is therefore parsed only once.
const std::optional<PLOVA_Banner>& PLOVA_AdvManager::listedBanner() {
  if (!listedBanner_) listedBanner_ = PLOVA_Banner::readFirst(bannerListPath());
  return *listedBanner_;
}

void PLOVA_AdvManager::loadBannerList() {
  // When the list has no banner for this app, the current one stays, so the two can differ.
  if (listedBanner()) currentBanner_ = listedBanner();
}

void PLOVA_AdvManager::startUpdateBanner() {
  if (currentBanner_ && !PLOVA_Bridge::sharedBridge().existCacheFile(currentBanner_->fileName) &&
      isServiceReachable())
    loadBannerImageAsync();
}

// Needs a current banner, which `startUpdateBanner` checks. A call during a running download does
// nothing.
void PLOVA_AdvManager::loadBannerImageAsync() {
  if (std::exchange(isLoadingBannerImage_, true)) return;
  downloadPictures({{currentBanner_->linkImage, currentBanner_->fileName}},
                   [this] { isLoadingBannerImage_ = false; });
}

// The pictures.

void PLOVA_AdvManager::removeUnusedPictures() {
  std::set<std::string> named;
  for (const auto& advert : adverts()) named.insert(advert.fileName);
  for (const auto& banner : {listedBanner(), currentBanner_}) {
    if (banner) named.insert(banner->fileName);
  }
  // Each language has a store list of its own.
  const std::string folder = Files::writableFolder();
  // With the error code, a folder that cannot be opened gives no entries instead of an exception.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("list_store_") || !name.ends_with(".xml")) continue;
    // The path is put together as in `getStoreFilename`, so both reach the same entry and an erase
    // there applies here too.
    if (const auto* list = storeList(folder + name)) {
      for (const auto& item : list->allItems()) named.insert(item.fileName);
    }
  }
  removeCachedPicturesBut(named);
}

}  // namespace fennimo
