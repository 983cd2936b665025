// The stegosaurus's wagons: how the train is made up, when the pieces come, and how a loaded train leaves.

#include <gmock/gmock.h>

#include "pages/common/Train.h"
#include "pages/dinosaurs/AssociationStegosauroPage.h"
#include "players/AssociationPlayer.h"
#include "support/Game.h"

namespace fennimo {
namespace {

using namespace testing;

constexpr int kKey = 9;

class StegosaurusWagons : public Test {
 protected:
  // Steps onto the page without waiting for anything further, so the waits in a test that starts
  // here count from the page's first moments. It aborts on a missing page because it has to hand
  // back a reference, and the fatal gmock assertions cannot be used in a function that returns a
  // value.
  AssociationStegosauroPage& enter() {
    game.enter("Dinosaurs", kKey);
    auto* page = game.page<AssociationStegosauroPage>();
    if (!page) std::abort();
    return *page;
  }

  // Gives the train's x as a share of the background's width: 0.7 is seven tenths of the way
  // across, 1.5 is beyond the right edge and a negative value is beyond the left one.
  static float trainAt(const AssociationStegosauroPage& page) {
    return page.getTrain().getPositionX() / page.getSfondo()->getContentSize().width;
  }

  Game game;
};

TEST_F(StegosaurusWagons, PopsThePiecesInAfterTwoSecondsAndStopsWithTheWagonsAheadOfTheMascot) {
  auto& page = enter();
  const AssociationObjects& pieces = page.getAssObjectListA();
  ASSERT_THAT(pieces, SizeIs(2));
  // The two waits straddle the two-second mark: at 1.95 s both pieces still have scale 0, and at
  // about 2.38 s both pop sounds have been played.
  game.wait(1.95f);
  EXPECT_EQ(game.sounds.count("cunetta_up_"), 0);
  for (const auto& piece : pieces) EXPECT_EQ(piece->getScale(), 0);
  game.wait(0.1f + 2 / 6.f);
  EXPECT_EQ(game.sounds.count("cunetta_up_"), 2);
  EXPECT_EQ(game.sounds.count("carretto.mp3"), 1);

  // The train has stopped after a second's wait and a two-second ride.
  game.wait(0.65f);
  EXPECT_FLOAT_EQ(trainAt(page), 0.7f);
  EXPECT_EQ(page.getMascot()->getParent(), &page.getTrain());
  EXPECT_EQ(page.getMascot()->getPosition(), Vec2());
  EXPECT_EQ(page.getMascot()->getLocalZOrder(), -1);
  EXPECT_FALSE(page.getMascot()->getWalking());
  // Wagons are strung out to the left of the train's origin, each step 0.85 of a wagon's width, so
  // they overlap a little. With wagons 100 wide the first is at -85 and the second at -170.
  for (int i = 1; const auto& wagon : page.getAssObjectListB()) {
    const float width = wagon->getBoundingBox().size.width;
    EXPECT_EQ(wagon->getParent(), &page.getTrain());
    EXPECT_FLOAT_EQ(wagon->getPositionX(), -0.85f * i++ * width);
    EXPECT_EQ(wagon->getFinalPos(), wagon->getPosition());
    ASSERT_FALSE(wagon->getChildren().empty());  // its wheel
  }
}

TEST_F(StegosaurusWagons, ALoadedTrainTakesTheDistractorsAwayLeavesLeftAndBringsTheNextRound) {
  auto& page = enter();
  ASSERT_TRUE(playUntilStep(game, page, 2));
  // The second round is the first with a distractor.
  const AssociationObjects distractors = page.getAssObjectListExtra();
  ASSERT_THAT(distractors, SizeIs(1));
  while (!page.getAssObjectListA().empty()) {
    // The assertion also ends the loop: without a right pair the list would never become empty.
    ASSERT_TRUE(waitForRightPair(game, page));
    dragOneToItsTarget(game, page);
  }
  EXPECT_EQ(distractors.front()->getParent(), nullptr);
  const int rides = game.sounds.count("carretto.mp3");
  EXPECT_TRUE(page.getMascot()->getWalking());

  ASSERT_TRUE(game.waitUntil([&] { return trainAt(page) < -0.45f; }, 3));
  EXPECT_EQ(game.sounds.count("carretto.mp3"), rides + 1);
  ASSERT_TRUE(game.waitUntil([&] { return page.getNstep() == 3; }, 1.5f));
  EXPECT_FLOAT_EQ(trainAt(page), 1.5f);
  for (const auto& wagon : page.getAssObjectListB()) EXPECT_EQ(wagon->getParent(), &page.getTrain());
}

}  // namespace
}  // namespace fennimo
