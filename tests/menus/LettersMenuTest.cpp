/*
 * Checks what a tap on the letters' menu starts, what it notes in GameManager, and which finger
 * leads the map. LettersMenu opens the menu and finds heroes by key; launchedByTap() follows a tap
 * into its blank game and back, leaving the letter seen there in a field. LetterBlocks repeats the
 * tap on the drawn blocks in two window sizes.
 */
#include "PLOVA/host/StoreKeys.h"
#include "core/dictionary/DizionarioObj.h"
#include "menus/MenuGame.h"

namespace fennimo {
namespace {

using namespace testing;

// A letter's key is its place in the alphabet, counted from 1.
constexpr int kA = 1, kB = 2, kBoard = 31;

/// The letters' menu with the start of the alphabet in view.
class LettersMenu : public Test {
 protected:
  explicit LettersMenu(Size size = {1280, 720}) : game(size) {}

  void open() {
    game.openMenu("ABC");
    // The map pans first; a point on the screen taken earlier would no longer fit when the tap
    // comes.
    game.wait(4);
  }

  Node& map() const { return game.menu().getSfondo(); }
  // Letters take the indices 0 to 25 and any higher key the one after them: key 2 gives index 1,
  // key 30 gives index 26.
  BruminoObject& hero(int key) const { return *game.menu().getMascots().at(std::min(key, 27) - 1); }

  /// The scene type that a tap leads to, or -1. The child comes straight back.
  int launchedByTap(Vec2 at) {
    game.tap(at);
    if (!game.waitForNextPage()) return -1;
    // Type and letter have to be read before going back, while the game is still on stage. If no
    // page follows the tap, letter keeps its earlier value.
    const int launched = game.launched();
    letter = game.manager.getCurrentLettera() ? game.manager.getCurrentLettera()->getLettera() : "";
    game.pressBack();
    EXPECT_TRUE(game.waitForNextPage());
    return launched;
  }

  /// The middle of the block with the hero's letter, which the sample pack draws on the map.
  Vec2 blockOf(int key) const { return map().convertToWorldSpace(hero(key).getPosition() + Vec2{-132, -24}); }

  MenuGame game;
  std::string letter;
};

TEST_F(LettersMenu, AHeroStartsTheFourGamesOfItsLetterWhichLeadBackToTheMenu) {
  open();
  game.tap(touchBox(hero(kB)).middle());
  EXPECT_EQ(hero(kB).getState(), INPUT_CLOSE_OPEN);
  ASSERT_TRUE(game.waitForNextPage());
  EXPECT_EQ(game.launched(), scenes::kScrivi1);
  EXPECT_EQ(game.manager.getCurrentLettera()->getLettera(), "B");
  EXPECT_TRUE(GameManager::isSequencePlayOn());
  EXPECT_THAT(game.manager.getListFounded(), ElementsAre(kB));

  // The tap opened the first game, so three more follow, and the fourth step leads to the menu.
  for (int played = 1; played < 4; ++played)
    EXPECT_NE(game.manager.gotoIdNextSequenceScene(), scenes::kABCMenu);
  EXPECT_EQ(game.manager.gotoIdNextSequenceScene(), scenes::kABCMenu);
}

TEST_F(LettersMenu, ASpecialGameIsFollowedByNothingOfAnAbandonedLetter) {
  open();
  // Starts the sequence of A and leaves it after one game, so that there is a rest which the
  // special game could wrongly go on with.
  ASSERT_EQ(launchedByTap(touchBox(hero(kA)).middle()), scenes::kScrivi1);
  game.tap(*game.shown("Mainpage_palloncino_binocolo.png"));
  ASSERT_TRUE(game.waitForNextPage());
  EXPECT_EQ(game.launched(), scenes::kSpecial1);
  EXPECT_EQ(game.manager.gotoIdNextSequenceScene(), scenes::kABCMenu);
  EXPECT_THAT(game.manager.getListFounded(), ElementsAre(kA)) << "a chick is never noted";
}

TEST_F(LettersMenu, OnlyTheBoardOpensWithoutALetter) {
  game.addFixture("dizionarioData.xml", "<data/>");
  open();
  EXPECT_EQ(launchedByTap(touchBox(hero(kA)).middle()), -1);
  // A tap that opens nothing must not mark the map as one to return to.
  EXPECT_FALSE(store().get(keys::kMapExist));
  EXPECT_EQ(launchedByTap(visibleMiddle(*game.shown("Mainpage_alfabeto.png"))), scenes::kSpecial5);
  EXPECT_THAT(game.manager.getListFounded(), ElementsAre(kBoard));
}

TEST_F(LettersMenu, OnlyASpecialHeroHasAShadowAndAPlaceToTapBesideIt) {
  // Key 27 stands in the letters' file and key 1 in the special one, and neither becomes a mascot
  // there. The small scale keeps hero A away from its block, so a hit on the block could only come
  // from a touch area beside it.
  game.addFixture("MenuButtonsPos_ABC_1.xml", buttonFile(R"(
      <key id="1"><xValue>900</xValue><yValue>400</yValue><scale>0.1</scale></key>
      <key id="27"><xValue>500</xValue><yValue>400</yValue><scale>0.1</scale></key>)"));
  game.addFixture("MenuButtonsPos_ABC_Special.xml", buttonFile(buttonAt(1, 300, 300)));
  open();
  EXPECT_THAT(game.menu().getMascots(), SizeIs(1));
  EXPECT_FALSE(game.shown("Mainpage_pimbo_ombra.png") || game.shown("Mainpage_pulcino_ombra.png"));
  EXPECT_EQ(launchedByTap(blockOf(kA)), -1);
}

TEST_F(LettersMenu, AnEarlierFingerNeitherMovesTheMapNorEndsTheDrag) {
  open();
  const float start = map().getPositionX();
  game.press({600, 700}, 0);
  // The later finger takes the lead, even though it comes down on a hero. Finger 0 can then
  // neither move the map nor, when lifted, stop finger 1.
  game.press(touchBox(hero(kA)).middle(), 1);
  game.slide({400, 700}, 5, 0);
  EXPECT_EQ(map().getPositionX(), start);

  game.slide(game.finger(1) - Vec2{100, 0}, 5, 1);
  game.release(0);
  game.step(5);
  EXPECT_NEAR(map().getPositionX(), start - 100, 0.01f);
  game.release(1);
  EXPECT_TRUE(game.staysOnPage());
}

// LettersMenu is a Test already, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class LetterBlocks : public WithParamInterface<Size>, public LettersMenu {
 protected:
  LetterBlocks() : LettersMenu(GetParam()) {}
};

TEST_P(LetterBlocks, OpenTheirOwnLetter) {
  open();
  for (const int key : {1, 2, 3, 4}) {
    EXPECT_EQ(launchedByTap(blockOf(key)), scenes::kScrivi1);
    EXPECT_EQ(letter, std::string(1, static_cast<char>('A' + key - 1)));
  }
}

INSTANTIATE_TEST_SUITE_P(, LetterBlocks, Values(Size{1280, 720}, Size{3840, 2160}),
                         [](const auto& info) { return info.index ? "TallWindow" : "SmallWindow"; });

}  // namespace
}  // namespace fennimo
