#pragma once

#include "menus/StillMenu.h"

namespace fennimo {

/// The restaurant's menu. Its characters are customers, waiters, dishwashers and cooks.
class mainRestaurantPageLayer : public StillMenu {
 public:
  mainRestaurantPageLayer();
};

}  // namespace fennimo
