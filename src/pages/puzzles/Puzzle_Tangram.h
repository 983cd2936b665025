#pragma once

#include "pages/common/TangramPage.h"

namespace fennimo {

/// The ocean world's twelve tangrams.
class Puzzle_Tangram : public TangramPage {
 public:
  bool init() override;
};

}  // namespace fennimo
