/*
 * Plays the brush page by strokes and taps on the window and judges most results by the colours in
 * a screenshot. The Brush fixture opens a page, then its helpers choose a tool and paint short
 * strokes at places that suit every picture. What has been painted is read back with seenAt(), or
 * as a mean colour where single pixels vary too much. Its page pointer is null until open() and
 * changes with each further open(), while the stored setting of the magic border passes from one
 * page to the next.
 */
#include <glm/vec3.hpp>

#include "PLOVA/host/StoreKeys.h"
#include "pages/paint/PaintingTest.h"

namespace fennimo {
namespace {

using enum BrushPage::ToolType;

/// In every picture: two places in the sky, and one outside the frame.
constexpr Vec2 kSky{420, 605}, kMoreSky{750, 605}, kMargin{420, 690};
// The picture's own colour at kSky and kMoreSky, which shows once the wand has uncovered them.
constexpr Color kSkyPaint{0x7F, 0xCD, 0xF5};

class Brush : public testing::Test {
 protected:
  void open(const std::string& world = "Tasselo", int key = 61) {
    // Opening again in the same test replaces the page, which is how a test sees what is
    // remembered between visits.
    page = &game.open<BrushPage>(world, key);
    game.wait(0.6f);
  }

  // A level stroke 20 units long: at kSky it runs from x 410 to 430.
  void dab(Vec2 at) { paintStroke(game, at - Vec2{10, 0}, at + Vec2{10, 0}); }
  void use(BrushPage::ToolType tool) { chooseTool(game, *page, tool); }
  // Asks the canvas and not the button, so it tells what strokes will really obey.
  bool bordersHold() const { return page->getCanvas().getPaintModality() == enPaintModality::InsideArea; }
  Node& borderButton() const { return *page->getChildByTag(PaintingPage::kMagicButton); }
  /// The mean colour round a point, for the glitter.
  static Color blurredAt(Vec2 point) {
    const Image seen = screenshot();
    glm::ivec3 sum{};
    // Covers a block of 20 by 20 with offsets from -10 to 9 both ways. The sums are kept in ints
    // because a channel can reach 400 * 255 = 102000.
    for (int i = 0; i < 400; ++i) {
      const Color pixel = colorAt(seen, point + Vec2(i % 20 - 10, i / 20 - 10));
      sum += glm::ivec3(pixel.r, pixel.g, pixel.b);
    }
    return {sum.r / 400, sum.g / 400, sum.b / 400};
  }

  Game game;
  BrushPage* page = nullptr;
};

class EveryBrushPage : public Brush, public testing::WithParamInterface<int> {};

TEST_P(EveryBrushPage, KeepsItsDrawingInsideTheLinesThroughTheBackgroundAndIntoTheGallery) {
  // The key stores the opposite of the border's state, so false turns the border on; it has to be
  // set before the page opens.
  store().set(keys::kMagicBorderDisabled, false);
  open(GetParam() < 61 ? "PuzzleColors" : "Tasselo", GetParam());
  const Color margin = seenAt(kMargin);
  // Both points have x 420, so the stroke runs straight up out of the sky and over the frame.
  paintStroke(game, kSky, kMargin);
  const Image before = screenshot();
  EXPECT_EQ(colorAt(before, kSky), kRedPaint);
  EXPECT_EQ(colorAt(before, kMargin), margin);

  game.goToBackground();
  game.comeToForeground();
  game.step(2);
  EXPECT_TRUE(std::ranges::equal(screenshot().pixels(), before.pixels()));

  const Image saved = saveToGallery(game, *page);
  ASSERT_EQ(saved.size(), before.size());
  EXPECT_EQ(colorAt(saved, kSky), kRedPaint);
}

// Range leaves out its end: keys 25 to 36 here and 61 to 72 below, twelve pictures each.
INSTANTIATE_TEST_SUITE_P(PuzzleColors, EveryBrushPage, testing::Range(25, 37));
INSTANTIATE_TEST_SUITE_P(Tasselo, EveryBrushPage, testing::Range(61, 73));

TEST_F(Brush, TheMagicBorderStartsOffIsRememberedAndYieldsToTheWand) {
  open();
  EXPECT_FALSE(bordersHold());
  tapSideButton(game, *page, PaintingPage::kMagicButton);
  EXPECT_EQ(game.sounds.count("sole"), 1);
  open();
  EXPECT_TRUE(bordersHold());

  use(Reveal);
  EXPECT_FALSE(bordersHold());
  // The button has slid out past the window's left edge, so the border cannot be switched while
  // the wand is in use.
  EXPECT_LT(borderButton().getBoundingBox().maxX(), 1);
  use(Crayon);
  EXPECT_TRUE(bordersHold());
  tapSideButton(game, *page, PaintingPage::kMagicButton);
  EXPECT_FALSE(bordersHold());
  // The tap is stored, whereas the wand's suspension of the border ended with the wand.
  EXPECT_TRUE(store().get(keys::kMagicBorderDisabled));
}

TEST_F(Brush, WhatTheWandUncoversStaysUntilItIsRubbedOut) {
  open();
  use(Reveal);
  EXPECT_EQ(seenAt(kSky), kWhite);
  dab(kSky);
  dab(kMoreSky);
  // With the wand the eraser covers the picture again; kSky, which it does not touch, stays
  // uncovered.
  use(Eraser);
  dab(kMoreSky);
  EXPECT_PRED3(isNear, seenAt(kSky), kSkyPaint, 2);
  EXPECT_EQ(seenAt(kMoreSky), kWhite);
}

TEST_F(Brush, ErasingWithTheWandCoversThePictureAgain) {
  open();
  use(Reveal);
  dab(kSky);
  tapSideButton(game, *page, PaintingPage::kEraseButton);
  answer(game, "btnok.png");
  // The wand is still the tool after erasing, so a new stroke uncovers again.
  dab(kMoreSky);
  EXPECT_EQ(seenAt(kSky), kWhite);
  EXPECT_PRED3(isNear, seenAt(kMoreSky), kSkyPaint, 2);
}

TEST_F(Brush, GlitterTakesANewColourAndOldStrokesKeepTheirs) {
  open();
  use(Glitter);
  dab(kSky);
  ASSERT_TRUE(chooseColor(game, page->getStrip(), kYellowPaint));
  dab(kMoreSky);
  // The tolerance is wide because even the mean of a glittering block is only roughly the paint's
  // colour.
  EXPECT_PRED3(isNear, blurredAt(kSky), kRedPaint, 60);
  EXPECT_PRED3(isNear, blurredAt(kMoreSky), kYellowPaint, 60);
}

TEST_F(Brush, EachStripComesInWithOnlyItsLastColourChosen) {
  open();
  SwatchStrip& paints = page->getStrip();
  ASSERT_TRUE(chooseColor(game, paints, kYellowPaint));
  use(Crayon);
  EXPECT_EQ(page->getCanvas().getBrush().getBrushColor(), kYellowPaint);

  use(Highlighter);
  EXPECT_TRUE(paints.isAway());
  EXPECT_FALSE(page->getStrip().isAway());
  // The last colour is the last swatch of the strip, not the one used last. Crayon shares the
  // paints' strip and so keeps yellow, but when that strip returns for the paintbrush it starts
  // again at its own last swatch, red.
  EXPECT_EQ(page->getCanvas().getBrush().getBrushColor(), page->getStrip().getImages().back()->getColor());

  use(Paintbrush);
  EXPECT_EQ(page->getCanvas().getBrush().getBrushColor(), kRedPaint);
  const auto isSplat = [](const auto& swatch) {
    return swatch->getFileName().starts_with("colore_selected_Tasselo");
  };
  EXPECT_EQ(std::ranges::count_if(paints.getImages(), isSplat), 1);
}

TEST_F(Brush, AToolCannotBeChosenWhileAnotherSlidesOut) {
  open();
  // No time passes between the two taps, so the second falls into the slide of the first and is
  // ignored.
  for (const auto tool : {Crayon, Eraser}) {
    const Rect box = page->getToolBtn(tool)->getBoundingBox();
    game.tap(box.origin + box.size.at(0.25f, 0.5f));
  }
  EXPECT_EQ(page->getTool(), Crayon);
}

TEST_F(Brush, WithoutColoursOrAPictureNothingIsPainted) {
  game.addFixture("imageData_PuzzleColors.xml", "<data/>");
  game.addFixture("brush_TZ1_61.png", "no picture");
  // One page lacks its colours and the other its picture; both must open, stay white and still let
  // the player leave.
  for (const auto& [world, key] : {std::pair{"PuzzleColors", 25}, {"Tasselo", 61}}) {
    open(world, key);
    dab(kSky);
    EXPECT_EQ(seenAt(kSky), kWhite);
    game.pressBack();
    EXPECT_TRUE(game.waitUntil([&] { return !game.page<BrushPage>(); }));
  }
}

}  // namespace
}  // namespace fennimo
