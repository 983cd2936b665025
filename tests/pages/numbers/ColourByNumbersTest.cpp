/*
 * Plays the crow's colouring game through its buttons and picture, then reads the outcome from the
 * painted image, the sounds, the mascot's state and the events sent to the host. A test that needs
 * its own palette adds the fixture before the page is opened, because the page is built from it.
 * The open() helper then settles the page and empties the sound log, so that counts start from
 * nothing. Colour numbers run from 1, whereas the lists of buttons and palette colours run from 0,
 * hence the many `- 1` indices.
 */
#include <gmock/gmock.h>

#include "PLOVA/controls/PLOVA_Button.h"
#include "pages/numbers/GamesCorvoPage.h"
#include "players/ColourByDotsPlayer.h"
#include "players/PaintPlayer.h"

namespace fennimo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kKey = 9;

class Crow : public testing::Test {
 protected:
  GamesCorvoPage& open() {
    page = &game.open<GamesCorvoPage>("Numbers", kKey);
    // Random idling would change the mascot's state by itself and blur the checks on how it reacts
    // to a throw.
    page->getMascot()->setRandomIdleEnabled(false);
    game.wait(1);
    game.sounds.clear();
    return *page;
  }

  Color paperAt(const ColourJob& job) const {
    const Vec2 local = page->getPicture().paper().convertToNodeSpace(job.point);
    const Image& image = page->getPicture().image();
    // Image rows count down from the top while node coordinates count up from the bottom: in an
    // image 600 high, a local y of 100 is row 500. The point has to lie inside the paper, at least
    // one unit above its bottom edge.
    return image.at(static_cast<int>(local.x), image.height() - static_cast<int>(local.y));
  }
  std::vector<Sprite*> bursts() const {
    std::vector<Sprite*> found;
    for (Sprite* sprite : page->childrenOfType<Sprite>()) {
      // Bursts are plain sprites among the page's own children, so their picture's file name is
      // what tells them apart.
      if (sprite->getFileName() == "games_corvo_splash.png") found.push_back(sprite);
    }
    return found;
  }
  /// A palette of the first `count` colours of the pack's.
  void usePalette(int count) {
    // Three colours are listed, so `count` may be 0 to 3.
    constexpr const char* kColours[] = {"r='239' g='68' b='68'", "r='255' g='147' b='48'",
                                        "r='255' g='213' b='49'"};
    std::string colours;
    for (int n = 0; n < count; ++n) colours += fmt::format("<color {}/>", kColours[n]);
    game.addFixture("imageData.xml", "<data><palette>" + colours + "</palette></data>");
  }

  Game game;
  GamesCorvoPage* page = nullptr;
};

TEST_F(Crow, AWrongThrowBurstsInItsColourButOnlyARightOneColoursAndSaysTheNumber) {
  open();
  const Color chosen = *page->getCurrentColor();
  // Asks for an area whose colour is not the current one; the result is empty if there is none, so
  // it is asserted before it is read.
  const std::optional<ColourJob> other = areaToColour(*page, false);
  ASSERT_TRUE(other);
  const ColourJob wrong = *other;
  game.tap(wrong.point);
  EXPECT_EQ(page->getMascot()->getState(), INPUT_NO);
  EXPECT_EQ(paperAt(wrong), kWhite);
  ASSERT_THAT(bursts(), testing::SizeIs(1));
  EXPECT_EQ(bursts().front()->getColor(), chosen);
  EXPECT_EQ(game.sounds.count("squish_"), 1);
  EXPECT_EQ(game.sounds.count("NUM_"), 0);

  const int number = numberOfColour(*page, wrong.color);
  ASSERT_TRUE(chooseColourButton(game, *page, number));
  game.tap(wrong.point);
  game.tap(wrong.point);  // An area that has its colour already counts as right again.
  EXPECT_EQ(paperAt(wrong), wrong.color);
  // Three voices: one for choosing the button and one for each of the two right taps.
  EXPECT_EQ(game.sounds.count(fmt::format("NUM_{}_", number)), 3);
  EXPECT_EQ(game.sounds.count("wrong"), 0);
  EXPECT_EQ(game.sounds.count("color_ok"), 0);
  game.wait(0.5f);
  EXPECT_THAT(bursts(), IsEmpty());

  game.sounds.clear();
  game.tap(*page->getColorButtons()[number - 1]);  // The current colour's button is off duty.
  game.tap({2, 2});                                // and outside the picture nothing flies.
  EXPECT_THAT(game.sounds.played(), IsEmpty());
}

TEST_F(Crow, ChoosingAColourSwitchesTheOtherButtonsOff) {
  usePalette(3);
  open();
  const int first = page->getCurrentColorIndex();
  // The number is -1 when no colour is in use, so this guards the `first - 1` indices below.
  ASSERT_GE(first, 1);
  const auto& buttons = page->getColorButtons();
  EXPECT_TRUE(buttons[first - 1]->getSwitchState());
  EXPECT_FALSE(buttons[first - 1]->getEnabled());

  // The next number, going round: 1 gives 2, 2 gives 3 and 3 gives 1, so it is never the current
  // one.
  const int next = first % 3 + 1;
  ASSERT_TRUE(chooseColourButton(game, *page, next));
  EXPECT_EQ(page->getInHand()->getColor(), page->getPalette()[next - 1].color);
  EXPECT_THAT(game.sounds.played(), Contains(fmt::format("NUM_{}_en.mp3", next)));
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(buttons[n - 1]->getSwitchState(), n == next) << n;
    EXPECT_EQ(buttons[n - 1]->getEnabled(), n != next) << n;
  }
}

TEST_F(Crow, AButtonBeyondThePaletteDoesNothing) {
  usePalette(3);
  open();
  const int first = page->getCurrentColorIndex();
  // The palette has three colours but the page still has a fifth button, at index 4, with no
  // colour behind it.
  PLOVA_Button& fifth = *page->getColorButtons()[4];
  game.tap(fifth);
  EXPECT_EQ(page->getCurrentColorIndex(), first);
  EXPECT_FALSE(fifth.getSwitchState());
  EXPECT_EQ(game.sounds.count("NUM_"), 0);
  EXPECT_TRUE(page->getColorButtons()[first - 1]->getSwitchState());
}

TEST_F(Crow, APictureWithNoDotOfThePaletteHasNoColourAndEndsAtOnce) {
  // No dot of the picture has this one colour, so no colour is in use, none can be current, and
  // there is nothing to play.
  game.addFixture("imageData.xml", "<data><palette><color r='1' g='2' b='3'/></palette></data>");
  game.enter("Numbers", kKey);
  auto& crow = *game.page<GamesCorvoPage>();
  EXPECT_THAT(crow.getUsedColors(), IsEmpty());
  EXPECT_EQ(crow.getCurrentColorIndex(), -1);
  for (PLOVA_Button* button : crow.getColorButtons()) EXPECT_FALSE(button->getSwitchState());
  EXPECT_TRUE(game.hasReportedEnd());
}

TEST_F(Crow, TheNumbersShowUntilTheFinishedPictureAndThenTheCrowDances) {
  open();
  EXPECT_THAT(game.host.screens(), ElementsAre("GamesCorvo Numbers"));
  EXPECT_THAT(game.host.events(), ElementsAre("PuzzleStart Numbers|9||0"));
  Node& outlines = page->getPicture().borders();
  const auto labels = outlines.childrenOfType<PLOVA_LabelTTF>();
  // One number for each dot, all of them children of the outlines. The first stands for the rest
  // in the checks on visibility.
  ASSERT_EQ(labels.size(), page->getPicture().bucket().getDotsVector().size());
  // The limit of 100 moves keeps a picture that never finishes from looping for ever; the
  // assertion after the loop then fails.
  for (int move = 0; move < 100 && !page->getPicture().isShowingFinal(); ++move) {
    EXPECT_EQ(labels.front()->displayedTint().a, 255);
    colourOneDot(game, *page);
  }
  ASSERT_TRUE(page->getPicture().isShowingFinal());
  EXPECT_EQ(labels.front()->displayedTint().a, 0);
  EXPECT_THAT(game.host.events(), ElementsAre("PuzzleStart Numbers|9||0", "PuzzleEnd Numbers|9||0"));
  EXPECT_TRUE(game.waitUntil([&] { return page->getMascot()->getState() == INPUT_DANCE1; }, 3));
}

}  // namespace
}  // namespace fennimo
