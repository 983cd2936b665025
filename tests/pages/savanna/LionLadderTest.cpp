// The lion's ladder: how long it is, the climb to the food, and the crown that stays on.

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "pages/numbers/CounterRounds.h"
#include "pages/savanna/LogicaLeonePage.h"
#include "players/ReorderPlayer.h"

namespace fennimo {
namespace {

using namespace testing;

constexpr int kKey = 3;
constexpr float kJumpSeconds = 0.6f;

class LionLadder : public Test {
 protected:
  void open(const std::vector<std::string>& counters) {
    page = &openWithRounds<LogicaLeonePage>(game, kKey, "Logica_leone_bg.jpg", counters, "Savana");
  }
  const ReorderRow& ladder() const { return page->getRow(); }

  /// Puts the rungs in order as a child would. The lion sets off as the last one is let go.
  void sort() { sortRow(game, ladder()); }
  /// Waits from the end of `sort` until the lion has made its last jump.
  void waitForTheTop(int rungs) { game.wait(rungs * kJumpSeconds - 0.3f + 0.1f); }

  Game game;
  LogicaLeonePage* page = nullptr;
};

TEST_F(LionLadder, HasTwoToEightRungsWhateverTheFirstRoundSays) {
  struct Case {
    const char* counter;
    int rungs;
  };
  for (const Case& first : {Case{"1,1", 2}, {"0,0", 2}, {"-3,5", 2}, {"5", 5}, {"14,2", 8}}) {
    open({first.counter, "3,3"});
    EXPECT_THAT(ladder().getPieces(), SizeIs(first.rungs)) << first.counter;
    EXPECT_FALSE(ladder().isSolved()) << first.counter;
    EXPECT_TRUE(page->acceptsTouches()) << first.counter;
  }
  // The shortest ladder still leads to the prize.
  open({"1,1"});
  sort();
  waitForTheTop(2);
  EXPECT_EQ(page->getPrize()->getOpacity(), 0);
  EXPECT_TRUE(game.waitUntil([&] { return page->hasGameEnded(); }, 8));
}

TEST_F(LionLadder, TheLionEatsAtTheTopTwiceAndIsThenCrownedForGood) {
  open({"4,4", "4,4", "4,4"});
  BruminoObject& lion = *page->getMascot();
  for (int round = 1; round <= 2; ++round) {
    ASSERT_EQ(page->getNstep(), round);
    EXPECT_FALSE(ladder().isSolved());
    EXPECT_EQ(lion.getParent()->getTag(), 0) << "on the lowest rung";
    EXPECT_EQ(page->getPrize()->getOpacity(), 255);
    game.sounds.clear();
    sort();
    EXPECT_FALSE(page->acceptsTouches());
    waitForTheTop(4);
    const Node& lowest = *ladder().getPieces().front();
    const Node& top = *ladder().getPieces().back();
    // One rung further on than the top one, as high up.
    EXPECT_NEAR(lion.getPositionX(), 4.5f * lowest.getContentSize().width, 0.5f);
    EXPECT_NEAR(lion.getPositionY(), top.getContentSize().height, 0.5f) << "standing on it";
    EXPECT_EQ(page->getPrize()->getOpacity(), 0) << "eaten";
    EXPECT_THAT(game.sounds.played(), IsSupersetOf({"saltello_boing.mp3", "slide_whistle.mp3"}));
    EXPECT_FALSE(page->isCrownOnHead());
    ASSERT_TRUE(game.waitUntil([&] { return page->getNstep() == round + 1; }, 8));
  }
  sort();
  waitForTheTop(4);
  ASSERT_TRUE(page->isCrownOnHead());
  ASSERT_TRUE(game.waitUntil([&] { return page->hasGameEnded(); }, 8));
  game.wait(3);
  EXPECT_NEAR(distance(page->getPrize()->getPosition(), lion.getSkeleton()->boneWorldPosition("CAPPELLO")), 0,
              1)
      << "the crown stays on through the dance";
}

TEST_F(LionLadder, WithAnUnusableRungTheGameEnds) {
  game.addFixture("Logica_leone_scala02.png", "");
  open({"3,3", "3,3"});
  EXPECT_THAT(ladder().getPieces(), IsEmpty());
  EXPECT_TRUE(page->hasGameEnded());
  EXPECT_THAT(takeBadAssets(), Contains("Logica_leone_scala02.png"));
}

}  // namespace
}  // namespace fennimo
