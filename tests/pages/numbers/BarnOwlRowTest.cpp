// The barn owl's row of numbers, and through it the sideways reorder row.

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "pages/numbers/AssociationBarbagianniPage.h"
#include "pages/numbers/CounterRounds.h"
#include "players/ReorderPlayer.h"

namespace fennimo {
namespace {

// The page stays null until open is called, and row and placeOnScreen go through it, so a test
// must open first. A second call replaces the page on the same game.
class BarnOwlRow : public testing::Test {
 protected:
  /// Opens the game with one round for each of `counters`.
  void open(const std::vector<std::string>& counters) {
    page = &openWithRounds<AssociationBarbagianniPage>(game, 5, "ord_barbag_bg.jpg", counters);
  }

  const ReorderRow& row() const { return page->getRow(); }
  // Takes x straight from the row and a fixed height of 40, so only the sideways position tells
  // the places apart.
  Vec2 placeOnScreen(int place) const { return {row().getPlaces()[place].x, 40}; }

  /// Sorts the row as a child would, and waits until the owl has counted along it.
  void sort() {
    // Does nothing on a row that is already solved. The pause after each piece lets the row settle
    // before the next is picked up.
    while (!row().isSolved()) {
      putOnePieceInPlace(game, row());
      game.wait(0.3f);
    }
  }

  Game game;
  AssociationBarbagianniPage* page = nullptr;
};

TEST_F(BarnOwlRow, EveryRoundStartsMixedAndEndsWithTheOwlCountingAlong) {
  // All three rounds get four pieces, although the second asks for two.
  open({"4,9", "2,2", "4,4"});
  for (int round = 1; round <= 3; ++round) {
    ASSERT_EQ(page->getNstep(), round);
    ASSERT_THAT(row().getPieces(), testing::SizeIs(4)) << "the first round decides";
    EXPECT_FALSE(row().isSolved());
    // Without this, the numbers counted in an earlier round would satisfy the check of a later
    // one.
    game.sounds.clear();
    sort();
    EXPECT_FALSE(page->acceptsTouches());
    game.press(placeOnScreen(0));
    // An index of -1 means that no piece is held.
    EXPECT_EQ(row().getHeld(), -1) << "the row is done";
    game.release();
    game.wait(6);
    EXPECT_THAT(game.sounds.played(), testing::IsSupersetOf({"NUM_1_en.mp3", "NUM_4_en.mp3"}));
    EXPECT_EQ(page->getMascot()->getParent(), row().getPieces().front());
    game.wait(0.6f);
  }
  EXPECT_TRUE(page->hasGameEnded());
}

TEST_F(BarnOwlRow, AFastDragPushesOneNeighbourAFrameAndTheDropGoesHome) {
  open({"4,4"});
  const RefPtr<Node> first = row().getPieces()[0];
  // The finger jumps from place 0 to place 3 at once, yet the held index goes 1, 2, 3 over three
  // frames.
  game.press(placeOnScreen(0));
  game.move(placeOnScreen(3));
  EXPECT_EQ(row().getHeld(), 1) << "a move takes a frame";
  for (int frame = 2; frame <= 3; ++frame) {
    game.step();
    EXPECT_EQ(row().getHeld(), frame);
  }
  // The finger goes back to just right of place 2, but the piece has already reached index 3 and
  // settles there.
  game.move(placeOnScreen(2) + Vec2{30, 0});
  game.release();
  game.wait(0.3f);
  EXPECT_EQ(row().getPieces()[3], first);
  EXPECT_EQ(first->getPosition(), row().getPlaces()[3]);
}

TEST_F(BarnOwlRow, APieceTakenAgainOnItsWayHomeStaysUnderTheFinger) {
  open({"4,4"});
  const RefPtr<Node> piece = row().getPieces()[1];
  const float home = row().getPlaces()[1].x;
  game.press(placeOnScreen(1));
  game.slide(placeOnScreen(1) + Vec2{40, 0});
  game.release();
  game.step(3);
  // Makes sure the piece is still gliding; if it had arrived, taking it again would test nothing.
  ASSERT_GT(piece->getNumberOfRunningActions(), 0);

  game.press({piece->getPositionX(), 40});
  // A glide still running would pull the piece back towards home during the twelve frames, away
  // from the finger at home - 20.
  game.move({home - 20, 40});
  game.step(12);
  EXPECT_FLOAT_EQ(piece->getPositionX(), home - 20);
  game.release();
}

TEST_F(BarnOwlRow, PlaysWithOneToTenPiecesAndEndsWithoutAny) {
  struct Case {
    const char* counter;
    int pieces;
  };
  // The first number is held between 0 and 10: 14 gives ten pieces and -3 none. With none the game
  // ends at once, although a second round is listed.
  for (const Case& first : {Case{"1,1", 1}, {"14,2", 10}, {"0,0", 0}, {"-3,5", 0}}) {
    open({first.counter, "3,3"});
    EXPECT_THAT(row().getPieces(), testing::SizeIs(first.pieces)) << first.counter;
    EXPECT_EQ(page->hasGameEnded(), first.pieces == 0) << first.counter;
  }
  // A single piece cannot be mixed: dropping it finishes the round.
  open({"1,1"});
  // The row is solved from the start, so it is the drop that has to finish the round.
  ASSERT_TRUE(row().isSolved());
  game.drag(placeOnScreen(0), placeOnScreen(0) + Vec2{100, 0});
  EXPECT_FALSE(page->acceptsTouches());
  EXPECT_TRUE(game.waitUntil([&] { return page->hasGameEnded(); }, 8));
}

TEST_F(BarnOwlRow, WithAPieceThatCannotBeShownTheGameEnds) {
  // An empty file stands in for the picture of 3, and must be in place before the page loads it.
  // Rows of four need that piece, so no row is built at all.
  game.addFixture("ord_barbag_3.png", "");
  open({"4,4", "4,4"});
  EXPECT_THAT(page->getRow().getPieces(), testing::IsEmpty());
  EXPECT_TRUE(page->hasGameEnded());
  EXPECT_THAT(takeBadAssets(), testing::Contains("ord_barbag_3.png"));
}

}  // namespace
}  // namespace fennimo
