#pragma once

#include "PLOVA/controls/PLOVA_SwipeScroll.h"
#include "menus/WorldMenu.h"

namespace fennimo {

/// The menu of jigsaws, sticker puzzles, painting and colouring: a card of twelve mascots for each. It shows
/// the card that the hub chose.
class mainPuzzleColorsPageLayer : public WorldMenu {
 public:
  mainPuzzleColorsPageLayer();

  PLOVA_SwipeScroll& getCarousel() const { return *carousel_; }

 private:
  Node* addScenery() override;
  void animationIn() override;
  /// Makes the shown card's mascots the menu's, laying them out the first time.
  void stesuraBottoni() override;
  void menuButtonRelease(int key) override;
  /// Nudges the cards to show that they can be swiped, which only then they can.
  void showHintMain();

  RefPtr<PLOVA_SwipeScroll> carousel_;
};

}  // namespace fennimo
