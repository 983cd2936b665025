#pragma once

#include "pages/abc/WordTilesPage.h"

namespace fennimo {

/// The word ("parole") with letters flying in: the character flies with its cape up over a row of clouds
/// that show the word's letters small, and the letters fly up from below the screen on balloons. Each
/// balloon goes only to the cloud of its own place in the word, above which it is tied.
class Parole3Page : public WordTilesPage {
 public:
  Parole3Page();
  bool init() override;

 protected:
  void bringTiles() override;
  void eventWordDone() override;
};

}  // namespace fennimo
