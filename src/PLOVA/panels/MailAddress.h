#pragma once

#include <string_view>

namespace fennimo {

/// Whether `text` has the form of an e-mail address: ASCII only, with a dotted domain.
bool checkMail(std::string_view text);

}  // namespace fennimo
