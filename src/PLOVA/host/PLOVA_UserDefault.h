#pragma once

#include <string>

#include "PLOVA/host/StoreKeys.h"

namespace fennimo {

/// The values that the host keeps out of other users' reach (its class `NativeUtilsUserDefault`).
/// Everything else is in the engine's `store()`.
class PLOVA_UserDefault {
 public:
  static PLOVA_UserDefault& sharedUserDefault();

  void setEncryptedStringForKey(const std::string& key, const std::string& value);
  std::string getEncryptedStringForKey(const std::string& key, const std::string& fallback = {});
  void setEncryptedBoolForKey(const std::string& key, bool value);
  bool getEncryptedBoolForKey(const std::string& key, bool fallback = false);
  void setEncryptedIntegerForKey(const std::string& key, int value);
  int getEncryptedIntegerForKey(const std::string& key, int fallback = 0);
  void removeEncryptedKey(const std::string& key);

  /// Writes out both the engine's store and the host's.
  void flush();
};

}  // namespace fennimo
