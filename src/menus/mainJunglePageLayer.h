#pragma once

#include "menus/StillMenu.h"

namespace fennimo {

/// The jungle's menu.
class mainJunglePageLayer : public StillMenu {
 public:
  mainJunglePageLayer();
};

}  // namespace fennimo
