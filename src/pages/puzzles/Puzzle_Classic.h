#pragma once

#include "templates/AssociationPuzzleClassicPage.h"

namespace fennimo {

/// The ocean world's jigsaws, among sea creatures that answer a tap.
class Puzzle_Classic : public AssociationPuzzleClassicPage {
 public:
  bool init() override;
};

}  // namespace fennimo
