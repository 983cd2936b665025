#pragma once

#include "support/Game.h"
#include "templates/AssociationPage.h"

/// The moves of the drag-and-match player, for tests and for the players of pages that need more.
namespace fennimo {

/// An object and the target to take it to. False when there is none.
struct Pair {
  AssociationObject* object = nullptr;
  AssociationObject* target = nullptr;

  explicit operator bool() const { return object != nullptr; }
};

/// An object that a finger can take just now and a target of its own that is ready for it, at random.
Pair findRightPair(const AssociationPage& page);
/// The same with a target that it does not belong to. The object may be a distractor.
Pair findWrongPair(const AssociationPage& page);

/// Steps until there is such a pair; false if none comes.
Pair waitForRightPair(Game& game, const AssociationPage& page);
Pair waitForWrongPair(Game& game, const AssociationPage& page);

/// Presses `object` and moves a little. True if it is now being dragged; otherwise the finger is up again,
/// and has tapped whatever covers the object, such as a door.
bool pickUp(Game& game, const AssociationPage& page, const AssociationObject& object);
/// Moves the finger until the copy is on `target` or has been taken from it. The finger stays down.
void carryTo(Game& game, const AssociationPage& page, const AssociationObject& target);

/// One whole move: picks up, carries and lets go. Does nothing while the page has no right pair.
void dragOneToItsTarget(Game& game, AssociationPage& page);
/// Plays until the round `step` has been built; false if it does not come.
bool playUntilStep(Game& game, AssociationPage& page, int step);

}  // namespace fennimo
