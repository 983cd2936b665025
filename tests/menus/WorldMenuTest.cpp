/*
 * Plays the world menus through a simulated game and checks which mascots stand, which key a tap
 * launches and what a menu carries over from earlier visits. Most tests open a menu, launch from
 * it and come back, then compare the mascots with the manager's list of founded keys or with the
 * store. Layout files are replaced by fixtures before the menu is opened, and the fixture's
 * helpers ask the game for its present menu at each call.
 */
#include <algorithm>

#include "PLOVA/host/StoreKeys.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "menus/MenuGame.h"
#include "menus/mainPuzzleColorsPageLayer.h"

namespace fennimo {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

class Menu : public testing::Test {
 protected:
  // The key must be on the menu now showing, because the search result is dereferenced as it is.
  // Don't keep the reference once another menu is opened.
  BruminoObject& mascot(int key) { return **std::ranges::find(game.menu().getMascots(), key, &Node::getTag); }
  /// The keys of the mascots that are not curled up.
  std::vector<int> standing() {
    std::vector<int> keys;
    for (const auto& each : game.menu().getMascots()) {
      // This relies on the order of the states: those before INPUT_CLOSE_IDLE count as standing,
      // that one and the later ones as curled up.
      if (each->getState() < INPUT_CLOSE_IDLE) keys.push_back(each->getTag());
    }
    return keys;
  }
  void launchAndReturn(int key) {
    // Taps the mascot's own origin, not its middle, then waits for two page changes: into the game
    // and back to the menu. A failed ASSERT here leaves only this helper, and the test goes on.
    game.tap(mascot(key).convertToWorldSpace({0, 0}));
    ASSERT_TRUE(game.waitForNextPage());
    game.pressBack();
    ASSERT_TRUE(game.waitForNextPage());
  }

  MenuGame game;
};

TEST_F(Menu, MascotsWakeWhenTheirKeyIsOpenedInAnyWorld) {
  game.openMenu("Farm");
  EXPECT_THAT(standing(), ElementsAre());
  game.tap(touchBox(mascot(7)).middle());
  EXPECT_EQ(mascot(7).getState(), INPUT_CLOSE_OPEN);
  game.openMenu("Farm");
  launchAndReturn(2);
  launchAndReturn(7);
  // Key 7 was tapped before key 2 and launched again after it, yet it is listed once and first.
  // The mascots, in contrast, are read in the menu's order.
  EXPECT_THAT(game.manager.getListFounded(), ElementsAre(7, 2));
  EXPECT_THAT(standing(), ElementsAre(2, 7));
  game.openMenu("Jungle");
  EXPECT_THAT(standing(), ElementsAre(2, 7));
}

TEST_F(Menu, OfTwoOverlappingMascotsOnlyOneLaunches) {
  // The mascots are 10 units apart, so a tap meant for key 1 also falls on key 2, which comes
  // later in the file.
  game.addFixture("MenuButtonsPos_Farm_1.xml", buttonFile(buttonAt(1, 900, 600) + buttonAt(2, 910, 600)));
  game.openMenu("Farm");
  launchAndReturn(1);
  EXPECT_EQ(game.manager.getKey(), 2) << "the one in front";
  EXPECT_THAT(game.manager.getListFounded(), ElementsAre(2));
}

TEST_F(Menu, ALaunchBuildsASequenceOnlyWhenSequencePlayIsOn) {
  store().set(keys::kSequenceScenesTestEnabled, -1);
  game.openMenu("Farm");
  launchAndReturn(3);
  // The launch has turned the stored -1 into 0, which leaves sequence play off, so the menu itself
  // is the next scene.
  EXPECT_EQ(store().get(keys::kSequenceScenesTestEnabled), 0);
  EXPECT_EQ(game.manager.getIdNextSequenceScene(), scenes::kFarmMenu);

  store().set(keys::kSequenceScenesTestEnabled, 1);
  game.openMenu("PuzzleColors");
  launchAndReturn(3);
  // Even with sequence play on, a launch from the cards leads back to their menu; the same key
  // launched from the farm does not.
  EXPECT_EQ(game.manager.getIdNextSequenceScene(), scenes::kPuzzleColorsMenu);
  game.openMenu("Farm");
  launchAndReturn(3);
  EXPECT_NE(game.manager.getIdNextSequenceScene(), scenes::kFarmMenu);
}

TEST_F(Menu, MascotsPopInOnlyInTheFirstMenuOfARun) {
  game.enter("Farm", 0);
  const float fullSize = 0.12f * game.menu().getSfondo().getScale();
  game.wait(2);
  EXPECT_FLOAT_EQ(mascot(1).getScale(), fullSize);
  // The mascots grow one after another: after 2 s the first is at full size and the tenth has
  // barely begun. After 4.2 s the sixteenth is done too.
  EXPECT_LT(mascot(10).getScale(), fullSize / 100);
  game.wait(2.2f);
  EXPECT_FLOAT_EQ(mascot(16).getScale(), fullSize);
  EXPECT_EQ(game.sounds.count("cunetta_up_"), 16);

  game.enter("Farm", 0);
  // There is no wait before this check, so in a second menu the last mascot must have its full
  // size from the start.
  EXPECT_FLOAT_EQ(mascot(16).getScale(), fullSize);
}

TEST_F(Menu, ALoneMascotPullsADifferentFaceEveryFewSeconds) {
  game.addFixture("MenuButtonsPos_Farm_1.xml", buttonFile(buttonAt(1, 900, 600)));
  // Only a founded key has a standing mascot, and this test is about the faces of a standing one.
  game.manager.addToListFounded(1);
  game.openMenu("Farm");
  const BruminoObject& only = mascot(1);
  std::vector<double> pauses;
  BruminoInput last = INPUT_NONE;
  // A pause runs from the start of one face to the start of the next. The first round has no
  // earlier face to measure from, so since is 0 and nothing is stored: 40 pauses take 41 faces.
  for (double since = 0; pauses.size() < 40; since = game.seconds()) {
    ASSERT_TRUE(game.waitUntil([&] { return only.isIdle(); }));
    ASSERT_TRUE(game.waitUntil([&] { return !only.isIdle(); }));
    EXPECT_NE(std::exchange(last, only.getState()), only.getState());
    if (since > 0) pauses.push_back(game.seconds() - since);
  }
  EXPECT_THAT(pauses, Each(AllOf(Ge(2.95), Le(6.05))));
}

TEST_F(Menu, AnOddLayoutFileGivesFewerButtons) {
  game.addFixture("MenuButtonsPos_Farm_1.xml", buttonFile(buttonAt(17, 500, 500) + "<key/>" +
                                                          R"(<key id="4"><yValue>700</yValue></key>)"));
  // Key 17 is not one of the farm's 16, and the empty entry has no key at all. Key 4 stays
  // although it has no x, which then counts as 0.
  ASSERT_EQ(game.openMenu("Farm").getMascots().size(), 1u);
  EXPECT_EQ(mascot(4).getPositionX(), 0);

  // On a card an unknown key has a mascot all the same, and y counts down from the top.
  game.addFixture("MenuButtonsPos_PuzzleColors_1.xml", buttonFile(buttonAt(99, 500, 0)));
  ASSERT_EQ(game.openMenu("PuzzleColors").getMascots().size(), 1u);
  EXPECT_EQ(mascot(99).getPositionY(), mascot(99).getParent()->getContentSize().height);
}

TEST_F(Menu, AGroupPictureMakesItsMascotsGreet) {
  // The sample pack has no second variant, so the first stands in for it.
  game.addFixture("mainpage_bg_Farm_4.jpg", Files::read("mainpage_bg_Farm_1.jpg").value());
  game.addFixture("main_img_mucche.png", Files::read("btn_back.png").value());
  game.addFixture("MenuButtonsPos_Farm_4.xml",
                  buttonFile(buttonAt(3, 300, 300) + buttonAt(7, 600, 300) + buttonAt(15, 900, 300)));
  game.manager.addToListFounded(3);
  game.manager.addToListFounded(15);
  game.openMenu("Farm");
  EXPECT_EQ(store().get(keys::kMultiHomepage), 1);
  EXPECT_EQ(game.shown("main_img_mucche.png"), nullptr);
  EXPECT_TRUE(mascot(3).isMirrored());

  // The stored number chooses the variant of the menu, here the background and layout files that
  // end in 4.
  store().set(keys::kMultiHomepage, 4);
  game.openMenu("Farm").stopAllActions();  // No random faces.
  EXPECT_FALSE(mascot(3).isMirrored());
  game.wait(1);
  game.tap(*game.shown("main_img_mucche.png"));
  game.wait(0.4f);
  // The greeting passes along the group: 0.4 s after the tap key 3 is happy and key 15 still idle,
  // and 0.3 s later it has reached 15. Key 7 was never founded, so it greets curled up.
  EXPECT_EQ(mascot(3).getState(), INPUT_HAPPY1);
  EXPECT_EQ(mascot(7).getState(), INPUT_CLOSE_BYE);
  EXPECT_EQ(mascot(15).getState(), INPUT_IDLE);
  game.wait(0.3f);
  EXPECT_EQ(mascot(15).getState(), INPUT_HAPPY1);
  EXPECT_TRUE(game.staysOnPage());
  EXPECT_EQ(mascot(7).getState(), INPUT_CLOSE_IDLE);
}

TEST_F(Menu, CardsCanBeSwipedOnlyAfterTheHint) {
  // Returns the card that is in front after a swipe to the left. The second call gives 1 again
  // because that swipe has no effect; had it worked, the carousel would have left the card of the
  // launch.
  const auto cardAfterSwipe = [&] {
    game.wait(4);
    game.drag({900, 580}, {500, 580});
    game.wait(1);
    return game.page<mainPuzzleColorsPageLayer>()->getCarousel().getCurrentSlotId();
  };
  game.open("PuzzleColors");
  ASSERT_EQ(cardAfterSwipe(), 1);
  launchAndReturn(24);

  // No longer the first menu of the run, it shows the card of the launch and gives no hint.
  EXPECT_EQ(cardAfterSwipe(), 1);
  EXPECT_THAT(standing(), ElementsAre(24));
}

TEST_F(Menu, TheCardsKeepTheGamesMusicAndTheFarmDoesNot) {
  game.manager.setBackgroundSoundName("maintheme_1.mp3");
  game.openMenu("PuzzleColors");
  EXPECT_EQ(game.manager.getBackgroundSoundName(), "maintheme_1.mp3");
  game.openMenu("Farm");
  EXPECT_EQ(game.manager.getBackgroundSoundName(), "maintheme_2.mp3");
}

}  // namespace
}  // namespace fennimo
