#pragma once

#include <string>

namespace engine {
class Image;
}

namespace fennimo {

/// The connection test and the download of one picture.
class PLOVA_Network {
 public:
  /// Whether the host reports a network.
  static bool checkConnection();
};

}  // namespace fennimo
