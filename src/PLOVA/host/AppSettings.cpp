/*
 * Asks the host for the publisher's settings by name and brings the addresses into the form that
 * the code appending paths to them relies on.
 */
#include "PLOVA/host/AppSettings.h"

#include <cstdlib>

#include "PLOVA/host/HostClasses.h"
#include "PLOVA/host/JniHelpers.h"
#include "engine/base/Immortal.h"

namespace fennimo {
namespace {

std::string setting(const char* name) {
  return JniHelpers::jniCommonStringCall("getSetting", CLASS_NAME_MAIN_ACTIVITY, name);
}

/// Paths are appended to it, so it must not end in "/".
std::string hostSetting(const char* name) {
  std::string address = setting(name);
  if (address.ends_with('/')) address.pop_back();
  return address;
}

}  // namespace

AppSettings AppSettings::fromHost() {
  AppSettings settings{.serviceAddress = hostSetting("service"),
                       .newsletterAddress = hostSetting("newsletter"),
                       .siteAddress = hostSetting("site"),
                       .sisterSiteAddress = hostSetting("sister-site"),
                       .instagramAddress = setting("instagram"),
                       .facebookAddress = setting("facebook"),
                       .facebookAppLink = setting("facebook-app"),
                       .contactMail = setting("contact"),
                       .credit = setting("credit")};
  // This address alone is stored with its slash. An empty one stays empty, as a lone "/" would no
  // longer count as unset.
  if (!settings.serviceAddress.empty()) settings.serviceAddress += '/';
  // atoi gives 0 for an empty or non-numeric text, and the default code then stays in place.
  if (const int code = std::atoi(setting("gate-code").c_str())) settings.simplifiedGateCode = code;
  return settings;
}

AppSettings& appSettings() { return engine::immortal<AppSettings>(); }

}  // namespace fennimo
