// The pachycephalosaurus's colour by dots: the dots themselves show the colours, and nothing speaks.

#include <gmock/gmock.h>

#include "PLOVA/controls/PLOVA_Button.h"
#include "pages/dinosaurs/GamesPachycephalosaurusPage.h"
#include "players/ColourByDotsPlayer.h"

namespace fennimo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr int kKey = 7;

class PaintPots : public testing::Test {
 protected:
  GamesPachycephalosaurusPage& open() {
    // The page is kept in the fixture as well, so tests can use it after calling open(). Until
    // then the pointer is null.
    page = &game.open<GamesPachycephalosaurusPage>("Dinosaurs", kKey);
    page->getMascot()->setRandomIdleEnabled(false);
    game.wait(1);
    // Sounds from the opening second are dropped, so later counts hold only what the test causes.
    // The host's events are kept, which is why PuzzleStart is still listed at the end.
    game.sounds.clear();
    return *page;
  }

  Game game;
  GamesPachycephalosaurusPage* page = nullptr;
};

TEST_F(PaintPots, TheDotsShowUntilTheFinishedPictureAndTheBonesFrameIt) {
  open();
  EXPECT_THAT(game.host.screens(), ElementsAre("GamesPachycephalosaurus Dinosaurs"));
  ColouringPicture& picture = page->getPicture();
  EXPECT_THAT(picture.borders().childrenOfType<PLOVA_LabelTTF>(), IsEmpty());
  const Rect box = picture.paper().getWorldBoundingBox();
  // The middle of each bone lies on a side edge of the paper. World boxes are compared because the
  // nodes may have different parents.
  EXPECT_NEAR(page->getLeftBone()->getWorldBoundingBox().middle().x, box.minX(), 1);
  EXPECT_NEAR(page->getRightBone()->getWorldBoundingBox().middle().x, box.maxX(), 1);
  EXPECT_EQ(page->getLeftBone()->getScale(), picture.paper().getScale());

  // The limit of 100 moves makes a picture that never gets finished fail the assertion below
  // instead of looping forever.
  for (int move = 0; move < 100 && !picture.isShowingFinal(); ++move) {
    EXPECT_EQ(picture.dots().getOpacity(), 255);
    colourOneDot(game, *page);
  }
  ASSERT_TRUE(picture.isShowingFinal());
  for (const Sprite* layer : {&picture.paper(), &picture.dots(), &picture.borders()})
    EXPECT_EQ(layer->getOpacity(), 0);
  EXPECT_THAT(game.host.events(), ElementsAre("PuzzleStart Dinosaurs|7||0", "PuzzleEnd Dinosaurs|7||0"));
  EXPECT_EQ(game.sounds.count("NUM_"), 0);
}

TEST_F(PaintPots, APotSaysNothingAndOnlyAWrongThrowIsAnswered) {
  open();
  const std::optional<ColourJob> other = areaToColour(*page, false);
  ASSERT_TRUE(other);
  ASSERT_TRUE(chooseColourButton(game, *page, numberOfColour(*page, other->color)));
  // The match is exact apart from the order, so any spoken number or colour name would fail it as
  // a third sound.
  EXPECT_THAT(game.sounds.played(), UnorderedElementsAre("tap2_fase1.mp3", "tap2_fase2.mp3"));

  game.sounds.clear();
  game.tap(other->point);  // now of the right colour
  EXPECT_NE(page->getMascot()->getState(), INPUT_NO);
  EXPECT_EQ(game.sounds.played().size(), 1u);
  EXPECT_EQ(game.sounds.count("squish_"), 1);

  game.wait(1);
  // The colour chosen above is still held, so an area of a different colour is a wrong throw.
  const std::optional<ColourJob> wrong = areaToColour(*page, false);
  ASSERT_TRUE(wrong);
  game.tap(wrong->point);
  EXPECT_EQ(page->getMascot()->getState(), INPUT_NO);
}

}  // namespace
}  // namespace fennimo
