#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

/// What the readers of the remote lists share.
namespace fennimo {

/// Reads and parses the file `name`. False, and an empty `document`, when it is missing or malformed.
bool loadListFile(pugi::xml_document& document, const std::string& name);

/// The lists say "null", or nothing, where an app has no page in a store.
inline bool isLink(std::string_view text) { return !text.empty() && text != "null"; }

}  // namespace fennimo
