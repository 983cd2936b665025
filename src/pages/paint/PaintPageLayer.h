#pragma once

#include "pages/paint/BrushPage.h"

namespace fennimo {

/// The brush page of the puzzles-and-colours world: three pictures in each of four wintry places.
class PaintPageLayer : public BrushPage {
  Files filesOf(int key) const override;
};

}  // namespace fennimo
