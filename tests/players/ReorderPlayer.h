#pragma once

#include "pages/common/ReorderRow.h"
#include "support/Game.h"

namespace fennimo {

/// Whether no piece of `row` is held or on its way somewhere.
bool isRowStill(const ReorderRow& row);
/// Drags the piece that belongs at the first wrong place of `row` there, one place at a time, pausing for
/// each neighbour that it pushes aside, and lets go. Does nothing while the row moves or is in order.
void putOnePieceInPlace(Game& game, const ReorderRow& row);
/// Puts the whole row in order so, letting each move settle. It gives up if the row takes no touches.
void sortRow(Game& game, const ReorderRow& row);

}  // namespace fennimo
