#pragma once

#include "PLOVA/controls/PLOVA_MenuButtonPosObj.h"
#include "menus/WorldMenu.h"

namespace fennimo {

/// The letters' menu. Each hero starts the four games of its letter; the owl with its alphabet board and the
/// four chicks with their balloons open one special game each.
class mainABCPageLayer : public WorldMenu {
 public:
  mainABCPageLayer();

 private:
  Node* addScenery() override;
  void stesuraBottoni() override;
  void addHero(const PLOVA_MenuButtonPosObj& record);
  void addChick(const PLOVA_MenuButtonPosObj& record);
  void menuButtonRelease(int key) override;
  void menuSpecialButtonRelease(int key);
};

}  // namespace fennimo
