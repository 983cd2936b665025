/*
 * Turns an XML list into the banners and icon sections of the store panel. One helper reads both
 * kinds of item, so they pass the same filter and differ only in element names and in the bound on
 * their number. The icons draw on a single allowance that runs down from section to section. The
 * result stays in the two public vectors, which allItems() copies into one flat list.
 */
#include "PLOVA/promo/PLOVA_Store_Config.h"

#include "PLOVA/promo/AppId.h"
#include "PLOVA/promo/ListFile.h"
#include "PLOVA/promo/PictureCache.h"

namespace fennimo {
namespace {

/// The first `count` usable items.
std::vector<StoreItem> readItems(pugi::xml_node parent, const char* element, const char* titleElement,
                                 size_t count) {
  std::vector<StoreItem> items;
  for (const auto node : parent.children(element)) {
    // The bound counts the items kept, not the elements read: with a count of 2, an unusable
    // element followed by three good ones gives the first two good ones.
    if (items.size() == count) break;
    // child_value() gives an empty string for a missing element, so gaps in the list show up as
    // empty fields in the filter below.
    StoreItem item{.dataName = node.child_value("name"),
                   .dataImageUrl = node.child_value("img"),
                   .dataUrl = node.child_value("link_Android"),
                   .dataIsLink = node.child_value("isLink") == std::string_view("1"),
                   .dataTitle = node.child_value(titleElement),
                   .fileName = cacheNameFromAddress(node.child_value("img"))};
    // A missing picture address also ends here, because it yields an empty cache name.
    if (item.dataUrl.empty() || item.fileName.empty() || item.dataName == kAppId) continue;
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace

bool PLOVA_Store_Config::deserialize(const std::string& path) {
  pugi::xml_document document;
  // Leaving before any member is touched is what keeps the former contents after a failed load.
  if (!loadListFile(document, path)) return false;

  const auto root = document.child("listStoreDataRoot");
  banners = readItems(root.child("arrayBanners"), "bannerItem", "bannerTitle", kMaxBanners);
  sections.clear();
  size_t iconsLeft = kMaxIcons;
  for (const auto node : root.child("arraySections").children("sectionItem")) {
    if (iconsLeft == 0) break;
    auto icons = readItems(node.child("section_Icons"), "iconItem", "iconTitle", iconsLeft);
    // With 60 left, a section of 45 usable icons leaves 15 for the next one, and a third is not
    // read once those are used up. The subtraction must come before the icons are moved away.
    iconsLeft -= icons.size();
    if (!icons.empty()) sections.push_back({node.child_value("sectionTitle"), std::move(icons)});
  }
  return true;
}

std::vector<StoreItem> PLOVA_Store_Config::allItems() const {
  std::vector<StoreItem> items = banners;
  for (const auto& section : sections) items.insert(items.end(), section.icons.begin(), section.icons.end());
  return items;
}

}  // namespace fennimo
