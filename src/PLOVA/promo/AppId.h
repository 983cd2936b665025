#pragma once

#include <string_view>

namespace fennimo {

/// This app's package id, by which the maker's services and lists know it.
inline constexpr std::string_view kAppId = "com.orvane.fennimo";

}  // namespace fennimo
