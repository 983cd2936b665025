/*
 * Hands each encrypted read, write and removal to the host's class through JNI, and keeps no copy
 * here. A read sends its fallback along with the key, so the choice between stored value and
 * fallback is left to the host's side. The host's methods are named by strings, which the compiler
 * can't check: a rename on one side alone shows up only at run time.
 */
#include "PLOVA/host/PLOVA_UserDefault.h"

#include "PLOVA/host/HostClasses.h"
#include "PLOVA/host/JniHelpers.h"
#include "engine/base/Immortal.h"

namespace fennimo {

using namespace JniHelpers;

PLOVA_UserDefault& PLOVA_UserDefault::sharedUserDefault() { return immortal<PLOVA_UserDefault>(); }

void PLOVA_UserDefault::setEncryptedStringForKey(const std::string& key, const std::string& value) {
  jniCommonVoidCall("setEncryptedStringForKey", CLASS_NAME_USER_DEFAULT, key, value);
}

std::string PLOVA_UserDefault::getEncryptedStringForKey(const std::string& key, const std::string& fallback) {
  return jniCommonStringCall("getEncryptedStringForKey", CLASS_NAME_USER_DEFAULT, key, fallback);
}

void PLOVA_UserDefault::setEncryptedBoolForKey(const std::string& key, bool value) {
  jniCommonVoidCall("setEncryptedBoolForKey", CLASS_NAME_USER_DEFAULT, key, value);
}

bool PLOVA_UserDefault::getEncryptedBoolForKey(const std::string& key, bool fallback) {
  return jniCommonBoolCall("getEncryptedBoolForKey", CLASS_NAME_USER_DEFAULT, key, fallback);
}

void PLOVA_UserDefault::setEncryptedIntegerForKey(const std::string& key, int value) {
  jniCommonVoidCall("setEncryptedIntegerForKey", CLASS_NAME_USER_DEFAULT, key, value);
}

int PLOVA_UserDefault::getEncryptedIntegerForKey(const std::string& key, int fallback) {
  return jniCommonIntCall("getEncryptedIntegerForKey", CLASS_NAME_USER_DEFAULT, key, fallback);
}

void PLOVA_UserDefault::removeEncryptedKey(const std::string& key) {
  jniCommonVoidCall("removeEncryptedKey", CLASS_NAME_USER_DEFAULT, key);
}

// Values set through this class and values in `store()` live apart, so one flush needs both calls.
void PLOVA_UserDefault::flush() {
  store().flush();
  jniCommonVoidCall("flush", CLASS_NAME_USER_DEFAULT);
}

}  // namespace fennimo
