#pragma once

#include <string>

namespace fennimo {

/// What the publisher sets in the file given to `--settings`. An empty address sends nothing and opens
/// nothing.
struct AppSettings {
  std::string serviceAddress;     ///< The promotion service; ends in "/".
  std::string newsletterAddress;  ///< The newsletter's host, as "https://host".
  std::string siteAddress;        ///< The maker's web site, as "https://host".
  std::string sisterSiteAddress;  ///< The sister brand's web site, likewise.
  std::string instagramAddress;
  std::string facebookAddress;
  std::string facebookAppLink;  ///< The same page, for the network's own app.
  std::string contactMail;
  std::string credit;  ///< Stands before the version in the information panel.
  /// The remote configuration turns the simplified parental gate on by sending this. Never 0.
  int simplifiedGateCode = 4817;

  /// The settings that the host has read.
  static AppSettings fromHost();
};

/// The settings in force: the defaults, until start-up or a test assigns others.
AppSettings& appSettings();

}  // namespace fennimo
