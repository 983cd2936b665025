#pragma once

#include "pages/abc/WordTilesPage.h"

namespace fennimo {

/// The word ("parole") behind the door: the letter tiles stand on their slots, swap into a muddle and jump
/// away, and when the child has put the word together the door opens on a picture of what it names.
class Parole4Page : public WordTilesPage {
 public:
  Parole4Page() : WordTilesPage({.z = 2, .restsBetweenSteps = false}) {}
  bool init() override;

  /// Null before the first step.
  Sprite* getWordPicture() const { return wordPicture_; }
  Sprite* getClosedDoor() const { return closedDoor_; }
  Sprite* getOpenDoor() const { return openDoor_; }

 protected:
  void bringTiles() override;
  void eventWordDone() override;

 private:
  void showWordBehindTheDoor();

  RefPtr<Sprite> wordPicture_;
  RefPtr<Sprite> closedDoor_;
  RefPtr<Sprite> openDoor_;
};

}  // namespace fennimo
