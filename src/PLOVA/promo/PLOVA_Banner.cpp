/*
 * Picks the first usable banner from the cached list, with the picture for the window's shape.
 */
#include "PLOVA/promo/PLOVA_Banner.h"

#include "PLOVA/promo/AppId.h"
#include "PLOVA/promo/ListFile.h"
#include "PLOVA/promo/PictureCache.h"
#include "engine/scene/Director.h"

namespace fennimo {
namespace {

/// An exclusive banner shows only inside the app that it promotes, and any other only outside it.
bool isForThisApp(pugi::xml_node item) {
  const auto flag = [&](const char* name) { return item.child(name).text().as_int() != 0; };
  // For this app's own banner a set "discount" rules it out as well; for other apps that flag is
  // not read. An absent flag counts as 0.
  return item.child_value("name") == kAppId ? flag("exclusive") && !flag("discount") : !flag("exclusive");
}

}  // namespace

std::optional<PLOVA_Banner> PLOVA_Banner::readFirst(const std::string& path) {
  pugi::xml_document document;
  loadListFile(document, path);
  // A square window counts as portrait. The shape is taken once per reading, so a banner already
  // read keeps its picture.
  const bool landscape = engine::winSize().width > engine::winSize().height;

  for (const auto& match : document.select_nodes("listBannerRoot/arrayBanner/bannerItem")) {
    const auto item = match.node();
    PLOVA_Banner banner{.name = item.child_value("name"),
                        .linkImage = item.child_value(landscape ? "imgLandscape" : "imgPortrait"),
                        .linkAndroid = item.child_value("link_Android"),
                        .repeatTime = item.child("repeatTime").text().as_int()};
    if (banner.name.empty() || !isLink(banner.linkAndroid) || !isForThisApp(item)) continue;
    // The suffix keeps this picture apart from the advert of the same app, whose cache name is
    // made from the bare id.
    banner.fileName = cacheNameWithExtension(banner.name + "_banner", banner.linkImage);
    if (!banner.fileName.empty()) return banner;
  }
  return std::nullopt;
}

}  // namespace fennimo
