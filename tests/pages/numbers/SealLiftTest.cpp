// The seal's lift, and through it the counting template and the numbers frame.

#include <gmock/gmock.h>

#include <glm/geometric.hpp>

#include "PLOVA/controls/PLOVA_TouchObject.h"
#include "players/SealLiftPlayer.h"
#include "support/DataFields.h"

namespace fennimo {
namespace {

// Fills and empties the basket by drags and reads the balance from the lift's sprites. open() sets
// `page` and waits for the queue, so it comes before the other helpers.
class SealLift : public testing::Test {
 protected:
  /// Opens the game with one round for each of `counters`, by their ids, and waits for the queue.
  void open(const std::map<int, std::string>& counters) {
    game.addFixture("counterData_Numbers.xml", counterData(6, "cont_foca_bg.jpg", counters));
    page = &game.open<ContaFocaPage>("Numbers", 6);
    waitForQueue();
    game.wait(1);
  }

  void waitForQueue() {
    ASSERT_TRUE(game.waitUntil([&] { return isQueueReady(*page); }));
  }

  void add(int penguins) {
    for (int i = 0; i < penguins; ++i) {
      // The queue is waited for before each penguin, since the one before has just been taken from
      // it.
      waitForQueue();
      addPenguin(game, *page);
    }
  }

  int count() const { return std::ssize(page->getBasketPenguins()); }

  /// By how many penguins the basket hangs above the counterweight's level, once it is at rest.
  float tilt() {
    game.wait(0.8f);
    std::map<std::string, float> y;
    for (Sprite* sprite : page->childrenOfType<Sprite>()) y[sprite->getFileName()] = sprite->getPositionY();
    // One penguin is worth 2 * 0.02 * 720 = 28.8 between the two sides, so a difference of 86.4
    // reads as 3 missing. Too many penguins give a negative number.
    return (y.at("cont_foca_lift_1.png") - y.at("cont_foca_lift_2.png")) / (2 * 0.02f * 720);
  }

  Game game;
  ContaFocaPage* page = nullptr;
};

TEST_F(SealLift, TiltsByWhatIsMissingAndPassesOnlyTheRightCount) {
  // The ids leave out 3, so the game has to end after round 2 and not go on to round 4.
  open({{1, "3,3"}, {2, "1,1"}, {4, "1,1"}});
  game.tap(*page->childrenOfType<PLOVA_TouchObject>().front());
  EXPECT_EQ(game.sounds.count("NUM_3_en"), 2);
  EXPECT_NEAR(tilt(), 3, 0.01);

  add(4);
  // Three wanted and four inside: 3 - 4 = -1, the basket hanging below the counterweight.
  EXPECT_NEAR(tilt(), -1, 0.01);
  game.wait(3);
  // A passed check turns touches off, so this shows that the wrong count was not passed.
  EXPECT_TRUE(page->acceptsTouches());

  removePenguin(game, *page);
  EXPECT_EQ(game.sounds.count("Pinguino_Cade_"), 1);
  EXPECT_NEAR(tilt(), 0, 0.01);
  game.wait(1);
  EXPECT_EQ(game.sounds.count("NUM_3_EUF_en"), 1);

  add(1);
  EXPECT_TRUE(game.waitUntil([&] { return page->hasGameEnded(); }, 5)) << "there is no round 3";
}

TEST_F(SealLift, AnyPenguinOfAListGivesItsLastWhichReturnsOrFalls) {
  open({{1, "5,5"}});
  // A copy of the list: it keeps the first order while the page's own list changes.
  const Nodes queue = page->getWaitingPenguins();
  const Vec2 place = queue[2]->getPosition();
  // The finger is on the first penguin, yet it is the last of the list that follows it.
  game.press(queue[0]->getPosition());
  game.move(place + Vec2{-40, 80});
  EXPECT_EQ(queue[2]->getPosition(), game.finger());
  game.cancel();
  game.wait(0.3f);
  EXPECT_LT(glm::distance(queue[2]->getPosition(), place), 0.1f);

  game.drag(place, {100, 100});
  game.wait(1.1f);
  EXPECT_EQ(queue[2]->getParent(), nullptr);
  // The two left move one place on, and a new penguin joins at the front.
  EXPECT_THAT(page->getWaitingPenguins(), testing::ElementsAre(testing::_, queue[0], queue[1]));

  add(2);
  game.wait(1);
  // The basket holds queue[1] and then queue[0]. Dragging the first one takes out the last, so
  // queue[1] stays.
  game.drag(queue[1]->getPosition(), {1200, 100});
  EXPECT_THAT(page->getBasketPenguins(), testing::ElementsAre(queue[1]));
}

TEST_F(SealLift, HoldsTheTargetToWhatTheBasketCanShow) {
  // Each pair is a counter and its target. Reversed bounds keep the first, nought or nothing gives
  // 1, and 12 is held to 10.
  for (auto [counter, target] : {std::pair{"4,2", 4}, {"7", 7}, {"0,0", 1}, {"", 1}, {"12,2147483647", 10}}) {
    open({{1, counter}});
    EXPECT_EQ(page->getTarget(), target) << counter;
  }
  // The last case is still open with a target of 10. The eleventh penguin finds no room and falls.
  add(11);
  EXPECT_EQ(count(), 10);
  EXPECT_EQ(game.sounds.count("Pinguino_Cade_"), 1);
}

TEST_F(SealLift, ACheckPassesNothingWhileAPenguinIsHeld) {
  open({{1, "1,1"}});
  add(1);
  waitForQueue();
  // The count is already right, but a second penguin is in hand. The check passes after the
  // release, within 1.6 s.
  game.press(page->getWaitingPenguins().back()->getPosition());
  game.wait(3);
  EXPECT_TRUE(page->acceptsTouches());
  game.release();
  game.wait(1.6f);
  EXPECT_FALSE(page->acceptsTouches());
}

TEST_F(SealLift, APenguinThatLandsJustAfterAPassedCheckSkipsNoRound) {
  open({{1, "1,1"}, {2, "2,2"}, {3, "3,3"}});
  add(1);
  ASSERT_TRUE(game.waitUntil([&] { return page->hasAction(ContaFocaPage::kCheckTag); }));
  // The pending check is due 1.5 s after it starts, and the steps below are timed against this
  // moment.
  const double check = game.seconds() + 1.5;
  game.wait(0.6f);
  removePenguin(game, *page);
  ASSERT_EQ(count(), 0);
  game.press(page->getWaitingPenguins().back()->getPosition());
  // Lets go 0.1 s before the check. At 0.02 s after it touches are off, so the check has passed
  // while the penguin may still be on its way.
  game.wait(check - 0.1 - game.seconds());
  game.move(page->attachPoint());
  game.release();
  game.wait(0.12f);
  ASSERT_FALSE(page->acceptsTouches());

  game.wait(10);
  // A second pass set off by the landing would show as round 3 or as a second "NUM_1_EUF".
  EXPECT_EQ(page->getNstep(), 2);
  EXPECT_EQ(game.sounds.count("NUM_1_EUF"), 1);
}

}  // namespace
}  // namespace fennimo
