/*
 * Checks painting by areas, pixel by pixel, on small pictures drawn in code. findArea yields the
 * runs of one area, the bucket paints a picture and counts the dots whose area still lacks their
 * colour, and PLOVA_FloodFill hands out one mask for each area. Both classes need setup before
 * their first fill. The bucket's counters carry over from tap to tap, so the order of taps
 * matters.
 */
#include <gmock/gmock.h>

#include "PLOVA/paint/PLOVA_BucketPaint.h"
#include "PLOVA/paint/PLOVA_FloodFill.h"
#include "engine/base/Random.h"
#include "support/Screenshot.h"

namespace fennimo {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr Color kRed{240, 0, 0}, kGreen{0, 200, 0}, kBlue{0, 0, 240};
constexpr int kAccepted = PLOVA_BucketPaint::kAccepted, kRefused = PLOVA_BucketPaint::kRefused;

void fillBox(Image& image, Pixel corner, int width, int height, Color color) {
  for (int y = corner.y; y < corner.y + height; ++y)
    std::ranges::fill(Run{y, corner.x, corner.x + width}.in(image), color);
}

TEST(FindArea, ReachesEachPixelOfALabyrinthOnce) {
  seedRandom(1);
  for (int round = 0; round < 50; ++round) {
    Image maze(40, 30);
    for (Color& pixel : maze.pixels()) pixel = randomUnit() < 0.35f ? kBlack : kWhite;
    Image expected = maze;
    // A plain recursive fill serves as the reference. It spreads to four neighbours, not
    // diagonally, and its own red marks keep it from going back.
    const std::function<void(int, int)> spread = [&](int x, int y) {
      if (!expected.contains(x, y) || expected.at(x, y) != kWhite) return;
      expected.at(x, y) = kRed;
      for (const Pixel step : {Pixel{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) spread(x + step.x, y + step.y);
    };
    spread(20, 15);

    for (const auto& run : findArea(maze, {20, 15}, 0, [](Color pixel) { return pixel == kWhite; })) {
      // A black pixel, or a white one visited twice, ends up blue and fails the comparison. If the
      // start itself is black, the reference paints nothing, and the runs must not change the maze
      // either.
      for (Color& pixel : run.in(maze)) pixel = pixel == kWhite ? kRed : kBlue;
    }
    EXPECT_TRUE(std::ranges::equal(maze.pixels(), expected.pixels())) << round;
  }
}

/// Three rooms side by side: one with a blue dot, one with a red dot, one without.
class BucketPaint : public testing::Test {
 protected:
  static constexpr Pixel kBlueRoom{5, 5}, kRedRoom{70, 5}, kBareRoom{130, 5}, kWall{60, 5};

  BucketPaint() {
    // This wall is not quite black, yet it must stop the fill like the black one at 120.
    fillBox(picture, {60, 0}, 1, 50, {10, 10, 10});
    fillBox(picture, {120, 0}, 1, 50, kBlack);
    fillBox(dots, {20, 20}, 16, 16, kBlue);
    fillBox(dots, {80, 20}, 16, 16, kRed);
    bucket.setup(dots, kPalette);
  }

  Color at(Pixel pixel) const { return picture.at(pixel.x, pixel.y); }

  static constexpr Color kPalette[] = {kRed, kGreen, kBlue};
  Image picture{180, 50, kWhite}, dots{180, 50};
  PLOVA_BucketPaint bucket;
};

TEST_F(BucketPaint, CountsOpaqueDotsOfThePaletteThatLieApart) {
  EXPECT_THAT(bucket.getDotsVector(), ElementsAre(Pixel{20, 20}, Pixel{80, 20}));
  // The colours come in the order of the palette, not of the dots, and green is left out because
  // no dot has it.
  EXPECT_THAT(bucket.getGuidedPalette(), ElementsAre(kRed, kBlue));

  // The red dot starts at x 80. A red pixel 30 further on adds no area, one 40 further on does. At
  // 150 the distance would be enough, but an alpha of 254 or a red of 241 rules the pixel out.
  const std::tuple<int, Color, int> cases[] = {
      {110, kRed, 2}, {120, kRed, 3}, {150, {240, 0, 0, 254}, 2}, {150, {241, 0, 0}, 2}};
  for (const auto& [x, color, areas] : cases) {
    Image more = dots;
    more.at(x, 20) = color;
    bucket.setup(more, kPalette);
    EXPECT_EQ(bucket.getAreaCounter(), areas) << x;
  }
}

TEST_F(BucketPaint, FillsUpToTheOutlineButNotTheFirstRowOrColumnNorAlpha) {
  picture.at(30, 40).a = 77;
  EXPECT_EQ(bucket.bucketPaint(kBlueRoom, picture, kGreen), kAccepted);
  for (const Pixel inside : {Pixel{1, 1}, {59, 49}}) EXPECT_EQ(at(inside), kGreen);
  for (const Pixel outside : {Pixel{0, 5}, {5, 0}, {61, 5}}) EXPECT_EQ(at(outside), kWhite);
  EXPECT_EQ(at({30, 40}), Color(0, 200, 0, 77));

  // A tap in the first row colours only the tapped pixel there, then fills the rows below as
  // usual.
  bucket.bucketPaint({70, 0}, picture, kGreen);
  EXPECT_EQ(at({70, 0}), kGreen);
  EXPECT_EQ(at({71, 0}), kWhite);
  EXPECT_EQ(at({119, 49}), kGreen);
}

TEST_F(BucketPaint, RefusesOutlinesAndWhatLiesOutside) {
  for (const Pixel pixel : {kWall, {-1, 5}, {180, 5}, {5, -1}, {5, 50}}) {
    EXPECT_EQ(bucket.bucketPaint(pixel, picture, kRed), kRefused);
    EXPECT_EQ(bucket.guidedBucketPaint(pixel, picture, kRed), kRefused);
  }
  EXPECT_EQ(bucket.getColorazioniCounter(), 0);
}

TEST_F(BucketPaint, TheCounterFollowsWhichAreasHaveTheirColour) {
  // From 2, red in the blue room changes nothing, blue gives 1, green over it brings back 2, and
  // the last two taps lead to 0. The third tap repeats the colour already there, so seven taps
  // count as 6 below.
  const std::tuple<Pixel, Color, int> taps[] = {
      {kBlueRoom, kRed, 2},   {kBlueRoom, kBlue, 1}, {kBlueRoom, kBlue, 1}, {kBareRoom, kRed, 1},
      {kBlueRoom, kGreen, 2}, {kRedRoom, kRed, 1},   {kBlueRoom, kBlue, 0}};
  for (const auto& [room, color, left] : taps) {
    EXPECT_EQ(bucket.bucketPaint(room, picture, color), kAccepted);
    EXPECT_EQ(bucket.getAreaCounter(), left);
  }
  EXPECT_EQ(bucket.getColorazioniCounter(), 6);
  bucket.resetAreaCounter();
  EXPECT_EQ(bucket.getAreaCounter(), 2);
}

TEST_F(BucketPaint, GuidedTakesOnlyTheColourOfTheDot) {
  for (int tap = 0; tap < 2; ++tap) {
    EXPECT_EQ(bucket.guidedBucketPaint(kBlueRoom, picture, kRed), kRefused);
    EXPECT_EQ(bucket.guidedBucketPaint(kBareRoom, picture, kRed), kRefused);
  }
  EXPECT_EQ(at(kBlueRoom), kWhite);
  EXPECT_EQ(at(kBareRoom), kWhite);

  // The second round paints what is already right: it is accepted, but must not push the counter
  // below 0.
  for (int tap = 0; tap < 2; ++tap) {
    EXPECT_EQ(bucket.guidedBucketPaint(kBlueRoom, picture, kBlue), kAccepted);
    EXPECT_EQ(bucket.guidedBucketPaint(kRedRoom, picture, kRed), kAccepted);
    EXPECT_EQ(bucket.getAreaCounter(), 0);
  }
  EXPECT_EQ(at({59, 49}), kBlue);
  EXPECT_EQ(at({119, 49}), kRed);
}

TEST_F(BucketPaint, PixelSquaresLieInTheMiddleOfTheDottedAreas) {
  bucket.loadPixelSquare(picture);
  EXPECT_THAT(bucket.getPixelSquares(), ElementsAre(Pair(Pixel{31, 25}, kBlue), Pair(Pixel{91, 25}, kRed)));
}

TEST(FloodFill, MakesOneMaskAnAreaHoweverManyThereAre) {
  // 150 cells of 3 x 2 pixels in the top rows, and a hole of one pixel below them.
  Image art(600, 6, kBlack);
  for (int cell = 0; cell < 150; ++cell) fillBox(art, {4 * cell, 0}, 3, 2, kTransparent);
  art.at(10, 4) = kTransparent;
  PLOVA_FloodFill fill;
  fill.setup(art);

  // Heights count from the bottom: y 6 and 5 are rows 0 and 1 of the art, y 2 is row 4. So {10, 2}
  // hits the hole, whose single pixel gets no mask, {3, 5} hits a black gap, and the rest lie
  // outside.
  for (const Vec2& nowhere : {Vec2{10, 2}, {3, 5}, {-0.5f, 5}, {600, 5}, {1, 6.5f}, {1, 0}})
    EXPECT_FALSE(fill.startFilling(nowhere, kWhite, kTransparent)) << nowhere.x;
  for (int cell = 0; cell < 150; ++cell) {
    const auto mask = fill.startFilling({4 * cell, 6}, kWhite, kTransparent);
    // The opposite corner of the same cell must give the same texture. Tags number the cells from
    // 1, so the last one is 150.
    const auto again = fill.startFilling({4 * cell + 2, 5}, kWhite, kTransparent);
    ASSERT_TRUE(mask && again);
    EXPECT_EQ(again->getTexture(), mask->getTexture());
    EXPECT_EQ(again->getTag(), cell + 1);
    EXPECT_EQ(again->getBoundingBox(), (Rect{{4 * cell, 4}, {3, 2}}));
  }
}

}  // namespace
}  // namespace fennimo
