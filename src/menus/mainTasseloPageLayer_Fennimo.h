#pragma once

#include "menus/WorldMenu.h"

namespace fennimo {

/// The ocean world's menu, in the one of its three parts (ocean, wild, countryside) that the hub chose. Each
/// button is its game's picture, lit for good once the game has been played.
class mainTasseloPageLayer_Fennimo : public WorldMenu {
 public:
  /// The tag of the mascot, which is no button.
  static constexpr int kMascotTag = 100;

  mainTasseloPageLayer_Fennimo();

 private:
  Node* addScenery() override;
  void stesuraBottoni() override;
  void menuButtonRelease(int key) override;
  void addHost();

  int subMenu_ = 0;
};

}  // namespace fennimo
