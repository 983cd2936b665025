#pragma once

#include "templates/LabirintoFormaBasePage.h"

namespace fennimo {

/// The restaurant's shape maze.
class LabirintoFormaRestaurantPage : public LabirintoFormaBasePage {
 public:
  bool init() override;
};

}  // namespace fennimo
