#pragma once

#include "menus/LandscapeMenu.h"

namespace fennimo {

/// The dinosaurs' menu.
class mainDinosaursPageLayer : public LandscapeMenu {
 public:
  mainDinosaursPageLayer();

 private:
  void addProps(Size map) override;
};

}  // namespace fennimo
