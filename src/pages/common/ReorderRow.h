#pragma once

#include <vector>

#include "core/Layout.h"
#include "engine/input/Touch.h"

namespace fennimo {

/// A row of pieces that a finger drags sideways to put back in order. The piece that belongs at place k
/// carries the tag k; each place has a home point, where its piece rests. A dragged piece pushes its
/// neighbour into the place it leaves as soon as its edge passes the neighbour's home, one place a frame.
///
/// Points are in the space of the pieces' parent, which all of them share.
class ReorderRow {
 public:
  /// How long a piece takes to slide into its place, in seconds.
  static constexpr float kSlideSeconds = 0.2f;

  /// Takes the pieces in their right order, each at its home, and tags them 0, 1, 2 ...
  void setPieces(Nodes pieces);
  /// Puts the pieces in a new order that moves at least one of them, but fewer than two as they are. The
  /// pieces themselves do not move.
  void shuffle();

  /// In current order.
  const Nodes& getPieces() const { return pieces_; }
  Vec2 home(int place) const { return homes_.at(place); }
  /// The place of the piece being dragged, or -1.
  int getHeldPlace() const { return held_; }
  bool isHolding() const { return held_ >= 0; }
  /// Whether every piece stands at the place of its tag.
  bool isInOrder() const;

  /// Lets the finger of `touch` take the first piece under it, which then rises above its neighbours.
  /// False while another finger holds one, or when none is under it.
  bool take(const Touch& touch);
  /// The held piece follows the finger across, never up or down.
  void follow(const Touch& touch);
  /// Once a frame: a neighbour that the held piece has passed, and that stands still, slides into the
  /// held piece's place. True when one did.
  bool pushNeighbour();
  /// The held piece slides back to its place. False when the finger held none.
  bool letGo(const Touch& touch);

 private:
  Vec2 inRow(const Touch& touch) const;
  void swapWith(int place);

  Nodes pieces_;
  std::vector<Vec2> homes_;
  int held_ = -1;
  int touchId_ = -1;
};

}  // namespace fennimo
