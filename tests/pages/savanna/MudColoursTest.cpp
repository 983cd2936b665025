// The hippo's colour by dots: seven jars of mud, one a colour of the palette.

#include <gmock/gmock.h>

#include "PLOVA/controls/PLOVA_Button.h"
#include "pages/savanna/GamesIppopotamoPage.h"
#include "players/ColourByDotsPlayer.h"

namespace fennimo {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr int kKey = 1;

class MudColours : public testing::Test {
 protected:
  GamesIppopotamoPage& open() {
    page = &game.open<GamesIppopotamoPage>("Savana", kKey);
    page->getMascot()->setRandomIdleEnabled(false);
    game.wait(1);
    // Drops the sounds of the opening second, so that the tests count only what their own taps set
    // off.
    game.sounds.clear();
    return *page;
  }

  Game game;
  GamesIppopotamoPage* page = nullptr;
};

TEST_F(MudColours, TheSeventhJarGivesTheSeventhColourWithoutAWord) {
  open();
  EXPECT_THAT(game.host.screens(), ElementsAre("GamesIppopotamo Savana"));
  ASSERT_THAT(page->getPalette(), SizeIs(7));
  ASSERT_THAT(page->getColorButtons(), SizeIs(7));
  // If the seventh colour is already in hand, choosing it would prove nothing, so another is taken
  // first. The colour index counts from 1, the palette from 0, hence [6] below.
  if (page->getCurrentColorIndex() == 7) {
    ASSERT_TRUE(chooseColourButton(game, *page, 1));
  }
  ASSERT_TRUE(chooseColourButton(game, *page, 7));
  EXPECT_EQ(page->getCurrentColor(), page->getPalette()[6].color);
  EXPECT_EQ(page->getInHand()->getColor(), page->getPalette()[6].color);
  EXPECT_EQ(game.sounds.count("NUM_"), 0);
}

TEST_F(MudColours, AJarBeyondAShorterPaletteDoesNothing) {
  std::string colours;
  // Six colours for seven jars: the last jar has no entry in the palette.
  for (const char* rgb : {"r='239' g='68' b='68'", "r='255' g='147' b='48'", "r='255' g='213' b='49'",
                          "r='79' g='191' b='75'", "r='51' g='139' b='235'", "r='154' g='95' b='219'"})
    colours += fmt::format("<color {}/>", rgb);
  // The fixture must be in place before open(), because the page has its palette and jars ready by
  // then.
  game.addFixture("imageData_Savana.xml", "<data><palette>" + colours + "</palette></data>");
  open();
  const int first = page->getCurrentColorIndex();
  // An index of at least 1 also keeps [first - 1] below inside the list of buttons.
  ASSERT_GE(first, 1);
  // The jar without a colour keeps its button in the list and is only disabled. A tap on it must
  // change neither the current colour nor which jar is switched on.
  PLOVA_Button& seventh = *page->getColorButtons()[6];
  EXPECT_FALSE(seventh.getEnabled());
  game.tap(seventh);
  EXPECT_EQ(page->getCurrentColorIndex(), first);
  EXPECT_FALSE(seventh.getSwitchState());
  EXPECT_TRUE(page->getColorButtons()[first - 1]->getSwitchState());
  // The areas of the colour that it lacks are not asked for: the game still ends.
  for (int move = 0; move < 100 && !page->getPicture().isShowingFinal(); ++move) colourOneDot(game, *page);
  EXPECT_TRUE(game.hasReportedEnd());
}

}  // namespace
}  // namespace fennimo
