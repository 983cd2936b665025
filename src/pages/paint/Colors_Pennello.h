#pragma once

#include "pages/paint/BrushPage.h"

namespace fennimo {

/// The brush ("pennello") page of the ocean world: four pictures each of the ocean, the wild and the
/// countryside.
class Colors_Pennello : public BrushPage {
  Files filesOf(int key) const override;
};

}  // namespace fennimo
