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
  /// The carousel shows five banners at a time and turns one every few seconds.
  static constexpr size_t kMaxBanners = 10;
  /// The grid has five columns at most: twelve full rows, in all its sections together.
  static constexpr size_t kMaxIcons = 60;

  std::vector<Banner> banners;
  std::vector<Section> sections;

  /// Reads the list at `path`, a full path or an asset's name, leaving out the items that cannot be used
  /// and those past the bounds above. False, and nothing changed, when it is missing or malformed.
  bool deserialize(const std::string& path);
  /// The banners, then the icons of each section.
  std::vector<StoreItem> allItems() const;
};

}  // namespace fennimo
