#pragma once

#include "templates/LabirintoFormaBasePage.h"

namespace fennimo {

/// The shape maze of the dogs ("cani").
class LabirintoCaneFormaPage : public LabirintoFormaBasePage {
 public:
  bool init() override;
};

}  // namespace fennimo
