#pragma once

namespace fennimo {

class PLOVA_Network {
 public:
  /// Whether the host reports a network.
  static bool checkConnection();
};

}  // namespace fennimo
