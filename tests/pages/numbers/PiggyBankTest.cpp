// The owl's piggy bank: three buttons set to the code on the balloons, and the door.

#include <gmock/gmock.h>

#include "PLOVA/controls/PLOVA_Button.h"
#include "players/PiggyBankPlayer.h"
#include "support/DataFields.h"

namespace fennimo {
namespace {

// Sets the three buttons by taps and reads the digit of a button from its tag. `page` is null
// until open() has run, and the other helpers use it unchecked.
class PiggyBank : public testing::Test {
 protected:
  /// Opens the game with one round for each of `counters`, by their ids, and waits for the first code.
  void open(const std::map<int, std::string>& counters) {
    game.addFixture("counterData_Numbers.xml", counterData(7, "cont_gufo_bg.jpg", counters));
    page = &game.open<ContaGufoPage>("Numbers", 7);
    // The round number is 0 until the first round begins, and the code is read after that.
    ASSERT_TRUE(game.waitUntil([&] { return page->getNstep() > 0; }));
  }

  PLOVA_Button& button(int index) const { return page->getCodeButton(index); }
  void press(int index, int times = 1) {
    for (int i = 0; i < times; ++i) game.tap(button(index));
  }
  /// Which of the door's lights is on.
  std::string light() const {
    // A light is told from the door's other sprites by its file name, and a lit one by full
    // opacity.
    for (Sprite* sprite : page->getDoor().childrenOfType<Sprite>()) {
      if (sprite->getFileName().find("_btn_") != std::string::npos && sprite->getOpacity() == 255)
        return sprite->getFileName();
    }
    return "none";
  }
  void tapOwl() {
    const BruminoObject& owl = *page->getMascot();
    // The owl's position is in its parent's space, so the parent converts it to the point on
    // screen that a tap needs.
    game.tap(owl.getParent()->convertToWorldSpace(owl.getPosition()));
  }
  int voices() const { return game.sounds.count("NUM_"); }

  Game game;
  ContaGufoPage* page = nullptr;
};

TEST_F(PiggyBank, EachPressCountsAButtonOnAndOnlyTheCodeOpensTheDoor) {
  // Equal bounds make the code 3, 3, 3, so the presses needed are known beforehand.
  open({{1, "3,3"}, {2, "1,1"}});
  game.tap(page->getDoor());
  EXPECT_EQ(game.sounds.count("cassaforteError"), 1);
  EXPECT_EQ(page->getMascot()->getState(), INPUT_NO);

  press(0, 3);
  press(1, 3);
  EXPECT_EQ(game.sounds.count("Click1"), 4);
  EXPECT_EQ(game.sounds.count("Click2"), 2);
  EXPECT_EQ(light(), "cont_gufo_porta_btn_lock.png");
  // From 0, nine presses reach 9, the tenth gives 0 and the thirteenth 3. The right code is thus
  // reached after a wrap.
  press(2, 13);
  EXPECT_EQ(button(2).getTag(), 3) << "nine wraps round to nought";
  EXPECT_EQ(game.sounds.count("Click3"), 2);
  EXPECT_EQ(light(), "cont_gufo_porta_btn_ok.png");
  // The right code turns the light but leaves the door shut; opening it takes a tap.
  EXPECT_FALSE(page->isDoorOpen());

  game.tap(page->getDoor());
  EXPECT_TRUE(page->isDoorOpen());
  EXPECT_EQ(light(), "none");
  EXPECT_EQ(game.sounds.count("puff"), 1);
  // The code is solved and the door open, so this press must not move the button from 3 to 4.
  press(0);
  EXPECT_EQ(button(0).getTag(), 3) << "the buttons rest until the next code";
  game.wait(2.6f);
  EXPECT_EQ(game.sounds.count("NUM_3_EUF_en"), 1);
  EXPECT_EQ(page->getNstep(), 2);
  EXPECT_EQ(button(0).getTag(), 0);
  EXPECT_FALSE(page->isDoorOpen());
}

TEST_F(PiggyBank, DrawsEveryDigitFromTheRoundsRangeHeldToOneFigure) {
  // Each pair is a counter and the digit it gives. Bounds in the wrong order keep the first (7,2
  // gives 7), 12 is held to 9, and negative numbers or an empty counter give 0.
  for (auto [counter, digit] :
       {std::pair{"4,4", 4}, {"7,2", 7}, {"12,2147483647", 9}, {"-3,-1", 0}, {"", 0}}) {
    open({{1, counter}});
    EXPECT_THAT(page->getCode(), testing::Each(digit)) << counter;
  }
  // Nought, nought, nought is set before any press, and opens with the lock light still on.
  EXPECT_EQ(light(), "cont_gufo_porta_btn_lock.png");
  game.tap(page->getDoor());
  EXPECT_TRUE(page->isDoorOpen());
  // The page has a single round, so opening its door ends the game.
  EXPECT_TRUE(game.waitUntil([&] { return page->hasGameEnded(); }, 3));
}

TEST_F(PiggyBank, TheOwlRepeatsTheCodeOnlyOnceItHasFinishedSayingIt) {
  open({{1, "5,5"}});
  ASSERT_TRUE(game.waitUntil([&] { return voices() == 1; }));
  // Tapped after the first of three digits. The total of 3 shows that this tap started no second
  // reading; the later one brings it to 6.
  tapOwl();
  game.wait(2.2f);
  EXPECT_EQ(voices(), 3);
  tapOwl();
  game.wait(2.2f);
  EXPECT_EQ(game.sounds.count("NUM_5_en"), 6);
}

TEST_F(PiggyBank, TheLeftButtonWigglesAsAHintUntilAPressAndAgainOnceTheDoorIsOpen) {
  open({{1, "1,1"}, {2, "1,1"}});
  ASSERT_TRUE(game.waitUntil([&] { return button(0).hasAction(ActivityPage::kHintTag); }, 4));
  float lowest = 0;
  ASSERT_TRUE(game.waitUntil([&] {
    // The swing is sampled on every poll until the hint ends, because its lowest point, -20, is
    // passed between two resting angles of -10.
    lowest = std::min(lowest, button(0).getRotation());
    return !button(0).hasAction(ActivityPage::kHintTag);
  }));
  EXPECT_NEAR(lowest, -20, 0.5f);
  EXPECT_EQ(button(0).getRotation(), -10);

  ASSERT_TRUE(game.waitUntil([&] { return button(0).hasAction(ActivityPage::kHintTag); }, 11));
  game.wait(0.2f);
  // Pressed in mid-swing: the button has to fall back to exactly -10 and not stay at the angle it
  // had.
  press(0);
  EXPECT_FALSE(button(0).hasAction(ActivityPage::kHintTag));
  EXPECT_EQ(button(0).getRotation(), -10);
  press(1);
  press(2);
  // The buttons now stand at 1, 1, 1. A hint came within 11 s before, so 15 s without one shows
  // that it has stopped.
  EXPECT_FALSE(game.waitUntil([&] { return button(0).hasAction(ActivityPage::kHintTag); }, 15));

  game.tap(page->getDoor());
  EXPECT_TRUE(game.waitUntil([&] { return button(0).hasAction(ActivityPage::kHintTag); }, 11));
}

}  // namespace
}  // namespace fennimo
