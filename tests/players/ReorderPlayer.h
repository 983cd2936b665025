#pragma once

#include "pages/common/ReorderRow.h"
#include "support/Game.h"

/// The moves of a player of a row that is put in order by dragging its pieces sideways.
namespace fennimo {

/// The first piece out of its place, dragged one place towards it and let go; then a pause, for the
/// neighbour to slide aside. False, with nothing done, when the row is in order or a piece is moving.
bool moveOnePlace(Game& game, const ReorderRow& row);

}  // namespace fennimo
