#pragma once

#include "templates/AssociationPuzzleStickerPage.h"

namespace fennimo {

/// The dinosaur cub's ("cucciolo") sticker game: one of three pictures, drawn at random.
class PuzzleCuccioloPage : public AssociationPuzzleStickerPage {
 public:
  bool init() override;
};

}  // namespace fennimo
