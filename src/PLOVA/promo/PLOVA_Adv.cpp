/*
 * Turns the cached advert list into records that each have a foreign package id, a link and a
 * cache file name.
 */
#include "PLOVA/promo/PLOVA_Adv.h"

#include "PLOVA/promo/AppId.h"
#include "PLOVA/promo/ListFile.h"
#include "PLOVA/promo/PictureCache.h"

namespace fennimo {

std::vector<PLOVA_Adv> PLOVA_Adv::readList(const std::string& path) {
  pugi::xml_document document;
  // The result needs no check, since a document that failed to load is empty and matches nothing.
  loadListFile(document, path);

  std::vector<PLOVA_Adv> adverts;
  for (const auto& match : document.select_nodes("listAdvRoot/arrayAdv/advItem")) {
    // The limit counts kept adverts, so skipped items take no place.
    if (adverts.size() == kMaxAdverts) break;
    const auto item = match.node();
    PLOVA_Adv advert{.name = item.child_value("name"),
                     .linkImage = item.child_value("img"),
                     .linkAndroid = item.child_value("link_Android")};
    if (advert.name.empty() || advert.name == kAppId || !isLink(advert.linkAndroid)) continue;
    advert.fileName = cacheNameWithExtension(advert.name, advert.linkImage);
    if (!advert.fileName.empty()) adverts.push_back(std::move(advert));
  }
  return adverts;
}

}  // namespace fennimo
