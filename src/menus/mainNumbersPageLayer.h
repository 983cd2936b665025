#pragma once

#include "menus/GroupedMenu.h"

namespace fennimo {

/// The numbers' menu. Its background is a map, except on a screen wide enough to show all of it.
class mainNumbersPageLayer : public GroupedMenu {
 public:
  mainNumbersPageLayer();

 private:
  Node* addScenery() override;
  void placeMascot(const RefPtr<BruminoObject>& mascot, int key, Vec2 position) override;
};

}  // namespace fennimo
