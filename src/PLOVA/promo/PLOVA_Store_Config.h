#pragma once

#include <string>
#include <vector>

namespace fennimo {

/// An app or a link that the store panel offers.
struct StoreItem {
  std::string dataName;
  std::string dataImageUrl;
  std::string dataUrl;
  bool dataIsLink = false;  ///< `dataUrl` is a plain link, not a store page.
  std::string dataTitle;
  std::string fileName;  ///< Of the picture in the cache folder.
};
using Banner = StoreItem;
using Icon = StoreItem;

/// A titled group of icons, never empty.
struct Section {
  std::string dataTitle;
  std::vector<Icon> icons;
};

/// The contents of the store panel.
struct PLOVA_Store_Config {
  std::vector<Banner> banners;
  std::vector<Section> sections;

  /// Reads the list at `path`, a full path or an asset's name, leaving out the items that cannot be used.
  /// False, and nothing changed, when it is missing or malformed.
  bool deserialize(const std::string& path);
  /// The banners, then the icons of each section.
  std::vector<StoreItem> allItems() const;
};

}  // namespace fennimo
