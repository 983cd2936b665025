#pragma once

#include <string>

namespace engine {

/// The user's language as a two-letter code; "en" until it is set.
const std::string& deviceLanguage();
void setDeviceLanguage(std::string code);

}  // namespace engine
