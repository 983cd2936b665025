// The dilophosaurus's lava crossing: its stones, their entrance and their bobbing.

#include <gmock/gmock.h>

#include "core/Layout.h"
#include "pages/dinosaurs/LineeDilofosauroPage.h"
#include "players/TracingPlayer.h"
#include "support/Game.h"

namespace fennimo {
namespace {

using namespace testing;

/// The stones of the routes 1 and 2, the two of the first round.
std::string lavaData(const std::string& stones) {
  // Both routes carry the same stones, so a test sees the same crossing whichever of the two is
  // played first.
  return "<data><lave id=\"1\">" + stones + "</lave><lave id=\"2\">" + stones + "</lave></data>";
}

// Heights count upwards from the bottom edge. This stone at 860 lies in the upper half and slides
// in from above, while the one at 225 lies in the lower half and comes from below zero.
constexpr char kStone[] = R"(<lava img="Linee_lava_sasso.png" posX="900" posY="860"/>)";
constexpr char kLowStone[] = R"(<lava img="Linee_lava_sasso.png" posX="1100" posY="225" flip="true"/>)";

class LavaCrossing : public Test {
 protected:
  // The data has to be in place before the page is entered, because the stones are built from it
  // on the way in.
  LineeDilofosauroPage& enter(const std::string& stones) {
    game.addFixture("lavaData.xml", lavaData(stones));
    game.enter("Dinosaurs", 6);
    return *game.page<LineeDilofosauroPage>();
  }

  // This counts actions of any kind, so a stone that is still sliding in passes as well. It tells
  // bobbing from stillness only for a stone whose entrance is over or that has none.
  static bool bobs(const Sprite& stone) { return stone.getNumberOfRunningActions() > 0; }

  Game game;
};

TEST_F(LavaCrossing, AStoneIsOneOfEighteenPicturesOfItsNameAndHangsUpsideDownInTheLowerHalf) {
  // A name shorter than the four characters that it loses names no picture, and gives no stone.
  LineeDilofosauroPage& page =
      enter(std::string(kStone) + R"(<lava img="ab" posX="700" posY="860"/>)" + kLowStone);
  ASSERT_THAT(page.getStones(), SizeIs(2));
  for (const auto& stone : page.getStones()) {
    const std::string& file = stone->getFileName();
    ASSERT_THAT(file, StartsWith("Linee_lava_sasso"));
    // std::stoi stops at the first character that is not a digit: for "Linee_lava_sasso7.png" the
    // rest is "7.png", which reads as 7.
    const int kind = std::stoi(file.substr(std::string("Linee_lava_sasso").size()));
    EXPECT_THAT(kind, AllOf(Ge(1), Le(18))) << file;
  }
  // The nameless entry leaves no gap in the list, so the third stone of the data has index 1 here.
  const Sprite& high = *page.getStones()[0];
  const Sprite& low = *page.getStones()[1];
  EXPECT_FALSE(high.isFlippedX());
  EXPECT_FALSE(high.isFlippedY());
  EXPECT_TRUE(low.isFlippedX());
  EXPECT_TRUE(low.isFlippedY());
}

TEST_F(LavaCrossing, StonesEnterInPairsAndOnlyAStillStoneBobs) {
  // Even indices are high stones and odd ones low. The odd count leaves stone 4 without a partner
  // for the entrance.
  LineeDilofosauroPage& page = enter(std::string(kStone) + kLowStone + kStone + kLowStone + kStone);
  const auto& stones = page.getStones();
  ASSERT_THAT(stones, SizeIs(5));
  const float screen = page.getScreenSize().height;
  // Stones 0 and 2 set out at once from beyond the nearer edge, 1 and 3 half a second later; 4 stays.
  game.wait(0.25f);
  EXPECT_GT(stones[0]->getPositionY(), screen);
  EXPECT_GT(stones[2]->getPositionY(), screen) << "stone 2 is high, like stone 0";
  EXPECT_LT(stones[1]->getPositionY(), 0);
  EXPECT_LT(stones[3]->getPositionY(), 0);
  game.wait(0.5f);
  EXPECT_LT(stones[2]->getPositionY(), stones[0]->getPositionY() + 1) << "they move together";
  EXPECT_GT(stones[3]->getPositionY(), stones[1]->getPositionY() - 1);
  // While they slide in only the odd stone, which never moved, is still enough to bob.
  EXPECT_TRUE(bobs(*stones[4]));
  // 300 frames of 1/60 s reach from 0.75 s to about 5.75 s after entering. A count of exactly one
  // means the slide is still running and no bob was added on top of it.
  for (int frame = 0; frame < 5 * 60; ++frame) {
    for (int i = 0; i < 4; ++i) ASSERT_EQ(stones[i]->getNumberOfRunningActions(), 1) << "stone " << i;
    game.wait(1 / 60.f);
  }
}

TEST_F(LavaCrossing, WithEveryStoneSlidingNoneBobsAndTheBobbingGoesOn) {
  LineeDilofosauroPage& page = enter(std::string(kStone) + kLowStone);
  const auto& stones = page.getStones();
  ASSERT_THAT(stones, SizeIs(2));
  for (const auto& stone : stones) EXPECT_EQ(stone->getNumberOfRunningActions(), 1) << "only sliding in";
  // At 6.1 s both slides are over and neither stone bobs yet. The wait that follows shows that a
  // moment without a still stone does not end the bobbing.
  game.wait(6.1f);
  EXPECT_FALSE(bobs(*stones[0]));
  EXPECT_FALSE(bobs(*stones[1]));
  EXPECT_TRUE(game.waitUntil([&] { return bobs(*stones[0]) || bobs(*stones[1]); }, 4.5f));
}

TEST_F(LavaCrossing, ARouteWithNoStonesIsStillPlayedToItsEnd) {
  LineeDilofosauroPage& page = enter("");
  EXPECT_THAT(page.getStones(), IsEmpty());
  EXPECT_TRUE(game.waitUntil(
      [&] {
        // The game may leave the page while this polls, so the page is looked up first; the short
        // circuit keeps the reference from being used after that.
        if (game.page<LineeDilofosauroPage>() && promptsATrace(page)) traceChain(game, page);
        return game.hasReportedEnd();
      },
      120));
}

TEST(CutName, ReplacesTheEndOfANameLongEnoughToLoseIt) {
  EXPECT_EQ(cutName("Linee_lava_sasso.png", 4, "7.png"), "Linee_lava_sasso7.png");
  EXPECT_EQ(cutName("preya.png", 5, "b.png"), "preyb.png");
  // A name exactly as long as the cut leaves only the new ending, whereas one character less, as
  // in "a.pn" with a cut of 5, gives nothing.
  EXPECT_EQ(cutName(".png", 4, "7.png"), "7.png");
  EXPECT_EQ(cutName("a.pn", 5, "b.png"), std::nullopt);
  EXPECT_EQ(cutName("", 4, "1.png"), std::nullopt);
}

}  // namespace
}  // namespace fennimo
