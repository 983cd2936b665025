#pragma once

namespace fennimo {

class PLOVA_Layer;

/// The test that comes before anything that needs the network.
class PLOVA_Network {
 public:
  /// Whether the host reports a network.
  static bool checkConnection();
  /// The same, but when there is none `layer` says so for a few seconds.
  static bool checkConnectionOrTell(PLOVA_Layer& layer);
};

}  // namespace fennimo
