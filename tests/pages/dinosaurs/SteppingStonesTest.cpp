// The velociraptor's stepping stones: when a tap counts, what a right one does, and the platforms' colour.

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <set>

#include "engine/render/Image.h"
#include "pages/dinosaurs/AssociationVelociraptorPage.h"
#include "players/Playthrough.h"
#include "support/Game.h"

namespace fennimo {
namespace {

using namespace testing;

constexpr int kKey = 11;

class SteppingStones : public Test {
 protected:
  AssociationVelociraptorPage& open() {
    auto& page = game.open<AssociationVelociraptorPage>("Dinosaurs", kKey);
    // Idle moves picked at random would change the mascot's state by themselves and blur the
    // checks on it.
    page.getMascot()->setRandomIdleEnabled(false);
    return page;
  }

  /// Holds the moving column still with the bottom of the stone to catch `below` the platforms' middle, in
  /// background heights.
  static void holdStone(AssociationVelociraptorPage& page, float below) {
    // The stone hangs in its column, so its height on the background is the column's y plus its
    // own. The column is placed to make that sum come out right: with the platforms at 500, the
    // stone at 300 in its column, a background 1000 high and `below` 0.05, the column goes to 150
    // and the stone to 450, which is 50 under the platforms.
    Sprite& stone = *page.getStoneToCatch();
    Node& column = *stone.getParent();
    // Has to come before the column is placed, or its running movement would carry it on from
    // there in the next frame.
    column.stopAllActions();
    const float level = page.getStartPlatform()->getPositionY();
    column.setPositionY(level - stone.getPositionY() - below * page.getSfondo()->getContentSize().height);
  }

  /// A point of the window over the river at `x` of the background's width.
  static Vec2 river(const AssociationVelociraptorPage& page, float x) {
    return page.getSfondo()->convertToWorldSpace(page.getSfondo()->getContentSize().at(x, 0.3f));
  }

  Game game;
};

TEST_F(SteppingStones, EachColumnHoldsEveryColourOnce) {
  auto& page = open();
  ASSERT_THAT(page.getColumns(), SizeIs(4));
  for (const auto& column : page.getColumns()) {
    std::vector<int> colours;
    // A stone carries its colour as its tag, from 1 to 4.
    for (const auto& stone : column->getChildren()) colours.push_back(stone->getTag());
    EXPECT_THAT(colours, UnorderedElementsAre(1, 2, 3, 4));
  }
}

TEST_F(SteppingStones, ATapInTheRiverStopsTheColumnOnlyWhileItsStoneIsLevel) {
  auto& page = open();
  game.wait(3);
  EXPECT_THAT(game.host.screens(), ElementsAre("AssociaVelociraptor Dinosaurs"));
  ASSERT_EQ(page.getStartedColumns(), 1);

  // A fifth of the background's height is too far off: the raptor shakes its head and no further
  // column starts. The later 0.05 is near enough to count as level.
  holdStone(page, 0.2f);
  game.tap(river(page, 0.45f));
  EXPECT_EQ(page.getMascot()->getState(), INPUT_NO);
  EXPECT_EQ(page.getStartedColumns(), 1);
  game.wait(2);

  holdStone(page, 0.05f);
  const Sprite& stone = *page.getStoneToCatch();
  // The stone is level now, so a tap that fails here can only fail by its place: 0.15 lies left of
  // the river and 0.75 right of it, while 0.45 and 0.65 are in it.
  for (float outside : {0.15f, 0.75f}) game.tap(river(page, outside));
  EXPECT_EQ(page.getStartedColumns(), 1) << "taps beside the river do not count";

  game.tap(river(page, 0.65f));
  EXPECT_EQ(page.getStartedColumns(), 2) << "the tap's place in the river does not matter";
  EXPECT_EQ(game.sounds.count("coin.mp3"), 1);
  game.wait(0.75f);
  // The stone's bottom plus half its height gives its middle, which must have come to rest level
  // with the platforms although it was caught 0.05 of the background's height lower.
  const Vec2 middle = page.bottomOnSfondo(stone) + Vec2{0, 0.5f * stone.getContentSize().height};
  EXPECT_NEAR(middle.y, page.getStartPlatform()->getPositionY(), 0.01f);
  EXPECT_NEAR(page.getMascot()->getPositionX(), middle.x, 0.01f);
}

/// How far below its top edge the picture's middle column is first opaque, in pixels.
int clearAbove(const std::string& file) {
  // Gives -1 when the picture cannot be loaded, and the picture's full height when its middle
  // column has no pixel with an alpha of 128 or more.
  const std::optional<Image> picture = Image::load(file);
  if (!picture) return -1;
  int row = 0;
  while (row < picture->height() && picture->at(picture->width() / 2, row).a < 128) ++row;
  return row;
}

TEST_F(SteppingStones, TheRaptorStandsOnTheStoneItCaught) {
  auto& page = open();
  game.wait(3);
  holdStone(page, 0.05f);
  const Sprite& stone = *page.getStoneToCatch();
  game.tap(river(page, 0.45f));
  game.wait(0.75f);
  ASSERT_EQ(page.getStartedColumns(), 2);
  const float height = page.getSfondo()->getContentSize().height;
  // The visible top is the stone's bottom plus its height, less the clear rows over the drawing. A
  // stone 200 high with its bottom at 400 and 30 clear rows has its top at 570.
  const float top = page.bottomOnSfondo(stone).y + stone.getContentSize().height -
                    static_cast<float>(clearAbove(stone.getFileName()));
  EXPECT_NEAR(page.getMascot()->getPositionY(), top, 0.01f * height) << "its feet are on the stone's top";
}

TEST_F(SteppingStones, TheFourthStoneEndsTheGameAndTakesNoMoreTaps) {
  auto& page = open();
  // Catching a stone starts the next column, so each turn holds a different stone. The one-second
  // wait comes first to give the raptor time to land and the new column time to start.
  for (int column = 1; column <= 4; ++column) {
    game.wait(1);
    holdStone(page, 0.05f);
    game.tap(river(page, 0.45f));
  }
  EXPECT_FALSE(page.isInputEnabled());
  EXPECT_TRUE(game.hasReportedEnd());
  // A fifth tap at a place that counted before: the coin sound must stay at four, one for each
  // stone.
  game.tap(river(page, 0.45f));
  EXPECT_EQ(game.sounds.count("coin.mp3"), 4);
  game.wait(1.3f);
  EXPECT_NEAR(page.getMascot()->getPositionX(), page.getEndPlatform()->getPositionX(), 0.01f);
}

TEST(SteppingStonesWithUnusableStones, EndAtOnceWhenTheStoneToCatchCannotBeShownAndArePlayedOtherwise) {
  std::set<int> colours;
  // The colour to catch depends on the seed, so games are started with one seed after another
  // until each of the four colours has been the target once. Thirty-nine seeds are the limit, and
  // the check after the loop fails if they did not bring up all the colours.
  for (std::uint32_t seed = 1; colours.size() < 4 && seed < 40; ++seed) {
    Game game({.seed = seed});
    // Stones 1 and 4 get contents that are no picture, while 2 and 3 keep theirs. The game can
    // therefore be played through with target 2 or 3 and must end at once with 1 or 4.
    for (int colour : {1, 4}) game.addFixture(fmt::format("Associa_velociraptor_sassi0{}.png", colour), "x");
    game.addFixture("Associa_velociraptor_bg.jpg", "x");
    auto& page = game.open<AssociationVelociraptorPage>("Dinosaurs", kKey);
    const int target = page.getTargetColour();
    // A colour that has been seen before is skipped, which saves playing the same case again.
    if (!colours.insert(target).second) continue;
    if (target == 1 || target == 4) {
      EXPECT_TRUE(game.waitUntil([&] { return game.hasReportedEnd(); }, 1)) << "colour " << target;
    } else {
      EXPECT_EQ(playToTheNextPage(game), "") << "colour " << target;
    }
  }
  EXPECT_EQ(colours.size(), 4);
}

/// Whether the pack has the pictures of the colours.
struct Platforms {
  // Becomes the last part of the test's name, so it may hold only letters and digits.
  const char* name;
  bool withColourPictures;
};

class PlatformColour : public SteppingStones, public WithParamInterface<Platforms> {};

TEST_P(PlatformColour, IsTheMiddleOfTheColourPictureOrElseWhite) {
  Color expected = kWhite;
  // The empty files have to be in place before the page is opened, since the platforms are
  // coloured from what the page finds then.
  if (!GetParam().withColourPictures) {
    for (int colour = 1; colour <= 4; ++colour)
      game.addFixture(fmt::format("Associa_velociraptor_colore0{}.png", colour), "");
  }
  auto& page = open();
  if (GetParam().withColourPictures) {
    const auto picture =
        Image::load(fmt::format("Associa_velociraptor_colore0{}.png", page.getTargetColour()));
    ASSERT_TRUE(picture);
    const Color middle = picture->at(picture->width() / 2, picture->height() / 2);
    // Built from red, green and blue alone, so the alpha of the picture's pixel plays no part in
    // the comparison.
    expected = Color{middle.r, middle.g, middle.b};
    // Were the middle of the picture white, the test could not tell a colour that was read from
    // the white used without a picture.
    EXPECT_NE(expected, kWhite);
  }
  for (const Sprite* platform : {page.getStartPlatform(), page.getEndPlatform()})
    EXPECT_EQ(platform->getColor(), expected);
}

INSTANTIATE_TEST_SUITE_P(, PlatformColour,
                         Values(Platforms{"FromThePicture", true}, Platforms{"WithoutIt", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fennimo
