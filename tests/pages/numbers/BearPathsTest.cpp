// The polar bear's vehicles: penguins led down their paths by drawn lines.

#include <gmock/gmock.h>

#include "pages/numbers/CounterRounds.h"
#include "players/BearPathPlayer.h"

namespace fennimo {
namespace {

class BearPaths : public testing::Test {
 protected:
  /// Opens the game with one round for each of `counters` and, if there is one, waits for the bear to stop.
  void open(const std::vector<std::string>& counters) {
    page = &openWithRounds<ContaOrsoPage>(game, 8, "cont_orso_bg.jpg", counters);
    if (!counters.empty()) waitForBear();
  }

  void waitForBear() {
    ASSERT_TRUE(game.waitUntil([&] { return isBearWaiting(*page); }));
  }

  std::string vehicle() const {
    const auto* sprite = page->getBear().getChildByTag<Sprite>(ContaOrsoPage::kVehicleTag);
    return sprite ? sprite->getFileName() : "";
  }

  Vec2 penguinOnScreen(int path) const {
    const Node& penguin = *page->getPathPenguins()[path];
    return penguin.getParent()->convertToWorldSpace(penguin.getPosition());
  }

  Game game;
  ContaOrsoPage* page = nullptr;
};

TEST_F(BearPaths, OnlyALineToThePathsEndLeadsItsPenguin) {
  open({"2,2", "1,1"});
  EXPECT_TRUE(page->getArrow().isShown());
  const Vec2 start = penguinOnScreen(0);
  const Vec2 end = page->arrivalOnScreen(0);

  // Short of the end, nobody goes, and the line goes with the finger.
  game.press(start);
  game.slide(start + (end - start) * 0.8f);
  EXPECT_EQ(page->getLine()->segmentCount(), 1);
  game.press(penguinOnScreen(1), 1);
  game.slide(page->arrivalOnScreen(1), 12, 1);
  game.release(1);
  game.release();
  EXPECT_EQ(page->getLine()->segmentCount(), 0);
  EXPECT_EQ(page->getCount(), 0) << "a second finger draws nothing";

  // At the end, the penguin goes; the rest of the stroke does nothing.
  game.press(start);
  game.slide(end);
  EXPECT_EQ(page->getCount(), 1);
  EXPECT_FALSE(page->getArrow().isShown());
  game.slide(page->arrivalOnScreen(2));
  game.release();
  EXPECT_EQ(page->getCount(), 1);
  EXPECT_EQ(game.sounds.count("NUM_1_en"), 1);

  // The new penguin cannot be taken while it drops in.
  game.wait(1.1f);
  ASSERT_GT(page->getPathPenguins()[0]->getNumberOfRunningActions(), 0);
  leadPenguin(game, *page, 0);
  EXPECT_EQ(page->getCount(), 1);

  game.wait(0.5f);
  leadPenguin(game, *page, 0);
  EXPECT_EQ(page->getCount(), 2);
  EXPECT_FALSE(isBearWaiting(*page)) << "no touch is taken once the number is reached";
  game.wait(2.5f);
  EXPECT_EQ(game.sounds.count("NUM_2_EUF_en"), 1);
  EXPECT_THAT(page->getLinedUp(), testing::SizeIs(2));
  waitForBear();
  EXPECT_EQ(page->getNstep(), 2);
  EXPECT_THAT(page->getLinedUp(), testing::IsEmpty());
}

TEST_F(BearPaths, NoVehicleComesTwiceInARowAndTheBearSoundsItsOwn) {
  open({"1,1", "1,1", "1,1", "1,1", "1,1", "1,1"});
  std::string last;
  for (int round = 1; round <= 6; ++round) {
    waitForBear();
    EXPECT_NE(vehicle(), last);
    last = vehicle();
    game.tap(visibleMiddle(page->getBear()));
    EXPECT_EQ(game.sounds.played().back(), last.substr(0, last.size() - 4) + ".mp3");
    leadPenguin(game, *page, round % 3);
  }
  EXPECT_TRUE(game.waitUntil([&] { return page->hasGameEnded(); }, 10));
}

TEST_F(BearPaths, ABearWithoutAVehicleMakesNoSound) {
  open({});
  ASSERT_TRUE(page->hasGameEnded());
  ASSERT_EQ(vehicle(), "");
  game.wait(2);
  // The celebration keeps fingers off, so the bear is touched directly.
  BruminoObject& bear = page->getBear();
  const Touch touch{.id = 0, .location = visibleMiddle(bear)};
  ASSERT_TRUE(bear.onTouchBegan(touch));
  bear.onTouchEnded(touch);
  EXPECT_EQ(game.sounds.count("cont_orso_vehicle"), 0);
}

TEST_F(BearPaths, HoldsTheNumberToTheQueuesNinePlaces) {
  struct Case {
    const char* counter;
    int lowest, highest;
  };
  for (const Case& round : {Case{"4,4", 4, 4}, {"12,30", 9, 9}, {"0,0", 1, 1}, {"-5,3", 1, 3}}) {
    open({round.counter});
    EXPECT_THAT(page->getTarget(), testing::AllOf(testing::Ge(round.lowest), testing::Le(round.highest)))
        << round.counter;
  }
}

}  // namespace
}  // namespace fennimo
