#pragma once

#include "menus/LandscapeMenu.h"

namespace fennimo {

/// The savanna's menu.
class mainSavanaPageLayer : public LandscapeMenu {
 public:
  mainSavanaPageLayer();

 private:
  void addProps(Size map) override;
};

}  // namespace fennimo
