// The gnu's jigsaws: a finished picture slides away, all but the last, and the gnu's answers during a drag.

#include <gmock/gmock.h>

#include "pages/savanna/PuzzleGnuPage.h"
#include "players/AssociationPlayer.h"
#include "support/Game.h"

namespace fennimo {
namespace {

using namespace testing;

constexpr int kKey = 6;

class GnuJigsaw : public Test {
 protected:
  PuzzleGnuPage& open() { return game.open<PuzzleGnuPage>("Savana", kKey); }

  /// Places every piece of the round; true once the last is in.
  bool finishPicture(PuzzleGnuPage& page) {
    // List A holds the pieces still to be placed, so the loop ends once it is empty. False means
    // that no right pair came up to drag.
    while (!page.getAssObjectListA().empty()) {
      if (!waitForRightPair(game, page)) return false;
      dragOneToItsTarget(game, page);
    }
    return true;
  }

  // Reads the final positions rather than the current ones, so the result names the places
  // whatever the targets are doing at the moment.
  static std::vector<Vec2> placesOf(const AssociationObjects& targets) {
    std::vector<Vec2> places;
    for (const auto& target : targets) places.push_back(target->getFinalPos());
    return places;
  }

  Game game;
};

TEST_F(GnuJigsaw, AFinishedPictureSlidesAwayToTheRightButTheLastStays) {
  auto& page = open();
  // Stops one short of kLastStep, because the last picture behaves differently and is checked
  // after the loop.
  for (int step = 1; step < PuzzleGnuPage::kLastStep; ++step) {
    ASSERT_TRUE(finishPicture(page)) << step;
    // Both lists are held in locals before the slide, so that the same nodes can still be asked
    // for their parent when the page has moved on.
    const Nodes placed = page.getPlacedPieces();
    const AssociationObjects places = page.getAssObjectListB();
    ASSERT_THAT(placed, SizeIs(places.size()));
    // Each piece lies over its place.
    std::vector<Vec2> at;
    for (const auto& piece : placed) at.push_back(piece->getPosition());
    EXPECT_THAT(at, UnorderedElementsAreArray(placesOf(places)));

    // A second's pause, a second's slide.
    game.wait(0.95f);
    // At 0.95 s the pause of one second still holds. The pieces come in no known order, so any of
    // the places will do.
    EXPECT_THAT(placed.front()->getPosition(), AnyOfArray(placesOf(places)));
    // Now 2.05 s have passed, just beyond pause and slide together: the nodes have left the scene,
    // but the step has not changed yet. It does so within the next 0.2 s.
    game.wait(1.1f);
    for (const auto& node : placed) EXPECT_EQ(node->getParent(), nullptr);
    for (const auto& place : places) EXPECT_EQ(place->getParent(), nullptr);
    EXPECT_EQ(page.getNstep(), step);
    game.wait(0.2f);
    EXPECT_EQ(page.getNstep(), step + 1);
  }

  ASSERT_TRUE(finishPicture(page));
  const Nodes placed = page.getPlacedPieces();
  const std::vector<Vec2> places = placesOf(page.getAssObjectListB());
  game.wait(1.1f);
  EXPECT_TRUE(page.hasGameEnded());
  // One flip for each picture that slid away and none for the last, which stays as a child of the
  // background.
  EXPECT_EQ(game.sounds.count("flip.mp3"), PuzzleGnuPage::kLastStep - 1);
  for (const auto& piece : placed) {
    EXPECT_EQ(piece->getParent(), page.getSfondo());
    EXPECT_THAT(places, Contains(piece->getPosition()));
  }
}

TEST_F(GnuJigsaw, TheGnuKeepsPullingFacesDuringADragAndSaysNoAtOnceToAWrongPlace) {
  auto& page = open();
  const Pair wrong = waitForWrongPair(game, page);
  // The pair is tested first, since without one there is no object to pick up.
  ASSERT_TRUE(wrong && pickUp(game, page, *wrong.object));
  EXPECT_FALSE(wrong.object->isVisible());
  EXPECT_TRUE(page.getMascot()->getRandomIdleEnabled());

  // With random faces off and the gnu back at idle, the INPUT_NO below can only be its answer to
  // the wrong place. It is checked before the release, so the answer must come while the piece is
  // still held there.
  page.getMascot()->setRandomIdleEnabled(false);
  ASSERT_TRUE(game.waitUntil([&] { return page.getMascot()->isIdle(); }));
  carryTo(game, page, *wrong.target);
  game.wait(0.6f);
  EXPECT_EQ(page.getMascot()->getState(), INPUT_NO);
  game.release();
  game.wait(1);
  EXPECT_TRUE(wrong.object->isVisible());
  EXPECT_EQ(game.sounds.count("detach.mp3"), 1);
}

}  // namespace
}  // namespace fennimo
