#pragma once

#include <deque>

#include "core/Layout.h"
#include "core/data/modelPackConfigLabirinto.h"
#include "core/mascot/BruminoObject.h"
#include "templates/LabirintoObject.h"

namespace fennimo {

/// The things of one level of a maze, placed in window pixels but not yet in any scene.
struct Maze {
  struct Walker {
    RefPtr<BruminoObject> character;
    std::deque<Vec2> cellsAhead;  ///< The middles of the cells that it has not set out for yet.
  };

  std::vector<Walker> walkers;  ///< One a path.
  LabirintoObjects blocks;
  LabirintoObjects targets;  ///< In a colour maze one a path, in the walkers' order.
  Nodes prizes;
  Nodes pathPieces;
  float blockScale = 1;

  /// Whether a block belongs on the cell whose middle is `cell`, even one that is being dragged.
  bool isBlocked(Vec2 cell) const;
};

/// Lays `level` out over the screen, with pictures made for a background of `backgroundScale`. What the data
/// cannot supply is left out: a path that is too short or leaves the grid, a block that has no target.
Maze buildMaze(const modelPackConfigLabirinto& model, const configLabirintoLivello& level,
               float backgroundScale);

}  // namespace fennimo
