/*
 * Keeps the user's language in one function-local string, so a reference handed out earlier sees
 * later changes.
 */
#include "engine/io/Device.h"

namespace engine {
namespace {

std::string& language() {
  static std::string code = "en";
  return code;
}

}  // namespace

const std::string& deviceLanguage() { return language(); }

void setDeviceLanguage(std::string code) { language() = std::move(code); }

}  // namespace engine
