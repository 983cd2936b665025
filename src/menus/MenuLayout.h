/// Reads the files that say which buttons a menu has. A file that cannot be read has none.
#pragma once

#include <string>
#include <vector>

#include "PLOVA/controls/PLOVA_MenuButtonPosObj.h"

namespace fennimo {

using MenuButtons = std::vector<PLOVA_MenuButtonPosObj>;

/// The hub's worlds, in the order of the carousel.
MenuButtons loadHubButtons();

/// The game buttons of one of the open world's layouts: "1" on the farm is "MenuButtonsPos_Farm_1.xml".
MenuButtons loadButtonPositions(const std::string& layout);

}  // namespace fennimo
