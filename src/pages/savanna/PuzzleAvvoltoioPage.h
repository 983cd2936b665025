#pragma once

#include "pages/common/MascotTangramPage.h"

namespace fennimo {

/// One of seven savanna pictures to put together from stickers, under the vulture's ("avvoltoio") eye.
class PuzzleAvvoltoioPage : public MascotTangramPage {
 public:
  PuzzleAvvoltoioPage();
};

}  // namespace fennimo
