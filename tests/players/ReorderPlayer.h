#pragma once

#include <vector>

#include "pages/common/ReorderRow.h"
#include "support/Game.h"

namespace fennimo {

/// Whether no piece of `row` is held or on its way somewhere.
bool isRowStill(const ReorderRow& row);
/// The tags of the pieces wanted at each place, left to right; empty for the row's own order.
using RowOrder = std::vector<int>;

/// Drags the piece that belongs at the first wrong place of `row` there, one place at a time, pausing for
/// each neighbour that it pushes aside, and lets go. Does nothing while the row moves or reads right.
void putOnePieceInPlace(Game& game, const ReorderRow& row, const RowOrder& order = {});
/// Puts the whole row in order so, letting each move settle, until it reads right. It gives up if the row
/// takes no touches.
void sortRow(Game& game, const ReorderRow& row, const RowOrder& order = {});

}  // namespace fennimo
