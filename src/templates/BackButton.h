#pragma once

#include <functional>

#include "PLOVA/Prelude.h"

namespace fennimo {

class PLOVA_Button;

inline constexpr int kBackButtonZ = 90;

/// Puts the back button in the top-left corner of `page` and returns it; null without its picture.
PLOVA_Button* addBackButton(Node& page, std::function<void()> onRelease);

}  // namespace fennimo
