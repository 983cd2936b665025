#pragma once

#include "pages/common/MascotTangramPage.h"

namespace fennimo {

/// One of ten dinosaur-world pictures to put together from stickers, under the olorotitan's eye.
class PuzzleOlorititanPage : public MascotTangramPage {
 public:
  PuzzleOlorititanPage();
};

}  // namespace fennimo
