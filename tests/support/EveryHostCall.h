#pragma once

#include <string>

namespace fennimo {

/// Makes the game call every method of its host, with analytics switched on. `sound` is an asset's name.
void makeEveryHostCall(const std::string& sound);

}  // namespace fennimo
