#pragma once

#include "templates/AssociationPuzzleClassicPage.h"

namespace fennimo {

/// The jigsaws of the puzzles-and-colours world, among toys that answer a tap.
class PuzzlePageLayer : public AssociationPuzzleClassicPage {
 public:
  bool init() override;
};

}  // namespace fennimo
