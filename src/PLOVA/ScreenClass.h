#pragma once

#include <string_view>

#include "PLOVA/Prelude.h"

namespace fennimo {

/// The shapes of window for which there are pictures and layouts, from the squarest to the widest.
enum class ScreenClass { Ratio4x3, Ratio16x10, Ratio16x9, Ratio18x9 };

/// The class of a window of `size`, by its longer side over its shorter.
ScreenClass screenClass(Size size);
/// The class of the game's window.
ScreenClass screenClass();

/// What file names carry for a class: "_4_3", "_16_10", "_16_9" or "_18_9".
std::string_view screenClassSuffix(ScreenClass screen = screenClass());

}  // namespace fennimo
