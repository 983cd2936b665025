#pragma once

#include <string>
#include <vector>

namespace fennimo {

/// One advert of the other-games button.
struct PLOVA_Adv {
  std::string name;       ///< The promoted app's package id.
  std::string linkImage;  ///< The address of its picture.
  std::string linkAndroid;
  std::string fileName;  ///< Of the picture in the cache folder.

  /// The other-games button shows one advert a visit, in turn: more than this would seldom come round.
  static constexpr size_t kMaxAdverts = 10;

  /// The first `kMaxAdverts` usable adverts of the list file at `path`, in its order. None when it cannot
  /// be read.
  static std::vector<PLOVA_Adv> readList(const std::string& path);
};

}  // namespace fennimo
