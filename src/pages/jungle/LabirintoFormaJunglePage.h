#pragma once

#include "templates/LabirintoFormaBasePage.h"

namespace fennimo {

/// The jungle's shape maze, which leads to treasure.
class LabirintoFormaJunglePage : public LabirintoFormaBasePage {
 public:
  bool init() override;
};

}  // namespace fennimo
