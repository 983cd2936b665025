#pragma once

#include <optional>
#include <string>

namespace fennimo {

/// One banner of the promotion popup.
struct PLOVA_Banner {
  std::string name;       ///< The promoted app's package id.
  std::string linkImage;  ///< The address of the picture that suits the window: landscape or portrait.
  std::string linkAndroid;
  std::string fileName;  ///< Of the picture in the cache folder.
  int repeatTime = 0;    ///< Hours until the popup may show it again; 0 shows it once.

  /// The first banner of the list file at `path` that this app may show: the only one that it shows.
  static std::optional<PLOVA_Banner> readFirst(const std::string& path);
};

}  // namespace fennimo
