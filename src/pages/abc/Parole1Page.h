#pragma once

#include "pages/abc/WordTilesPage.h"

namespace fennimo {

/// The word ("parole") from its letter tiles: the tiles jump out of their slots one after the other, and the
/// child brings them back.
class Parole1Page : public WordTilesPage {
 public:
  Parole1Page() : WordTilesPage({}) {}
  bool init() override;

 protected:
  void bringTiles() override;
  void eventWordDone() override { nextStep(); }
};

}  // namespace fennimo
