#pragma once

#include "menus/StillMenu.h"

namespace fennimo {

/// The farm's menu. Its characters are dogs, goats, cows and poultry.
class mainFarmPageLayer : public StillMenu {
 public:
  mainFarmPageLayer();
};

}  // namespace fennimo
