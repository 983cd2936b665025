#pragma once

#include <functional>
#include <vector>

#include "core/Layout.h"
#include "engine/input/Touch.h"

namespace fennimo {

/// A row of pieces that the child puts in order by dragging them sideways. A dragged piece pushes its
/// neighbour into the gap as it passes the neighbour's place, one neighbour a frame, and a released piece
/// goes to the place it has come to own.
///
/// A piece's tag is its place in the finished row, from 0, left to right. Pieces share one parent, and the
/// places are in its space. The page decides when the row takes touches, and calls `update` every frame.
class ReorderRow {
 public:
  /// Whether two pieces look the same to the child, so that either may stand at the other's place.
  using Alike = std::function<bool(const Node&, const Node&)>;

  /// Without it, only a piece's own place is right for it.
  void setAlike(Alike alike) { alike_ = std::move(alike); }
  /// Appends `piece` at the next place, which is where it stands now.
  void add(Node& piece);
  /// Forgets the pieces, leaving them where they are.
  void clear();

  /// The pieces by their place now, left to right.
  const Nodes& getPieces() const { return pieces_; }
  const std::vector<Vec2>& getPlaces() const { return places_; }
  /// The place of the piece being dragged, or -1.
  int getHeld() const { return held_; }
  /// Whether every piece shows, so that a finger can take it: one whose picture is unusable cannot be.
  bool canAllBeTaken() const;
  /// Whether the row reads right: every piece stands at the place of its tag, or of a piece that it looks
  /// like.
  bool isSolved() const;

  /// Whether a shuffle puts the pieces at their new places at once, or leaves them for the page to move
  /// there.
  enum class Placing { AtOnce, Later };
  /// Mixes a row of two or more pieces until it has changed, and reads wrong unless all look alike, and
  /// places them as asked.
  void shuffle(Placing placing = Placing::AtOnce);

  /// Takes the first piece under `touch`, unless one is held: it rises above the others, and a glide that
  /// it was making stops. False if no piece was taken.
  bool pick(const Touch& touch);
  /// The held piece follows the finger of its touch from side to side.
  void drag(const Touch& touch);
  /// Pushes aside the neighbour that the held piece has passed.
  void update();
  /// Sends the held piece to its place if `touch` holds it; false if it does not.
  bool release(const Touch& touch);

 private:
  void exchange(int place);
  /// Whether `piece` may stand at `place`.
  bool fits(const Node& piece, int place) const;
  bool allAlike() const;

  Alike alike_;
  Nodes pieces_;
  std::vector<Vec2> places_;
  int held_ = -1;
  int touchId_ = -1;
};

}  // namespace fennimo
