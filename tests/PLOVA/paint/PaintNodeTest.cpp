/*
 * Paints on a canvas with simulated fingers and reads the result back from its render texture. The
 * fixture writes its own picture and brushes, so positions and pixel counts can be worked out
 * exactly. A press and its moves leave stamps, which show in the drawing after a frame has been
 * drawn. The paint modality decides where they may land, the brush modality how they are spaced.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "PLOVA/paint/PLOVA_MaskedPaintNode.h"
#include "engine/io/Files.h"
#include "engine/scene/RenderTexture.h"
#include "support/Screenshot.h"
#include "support/Stage.h"

namespace fennimo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color kBlue{0, 0, 255}, kGreen{0, 255, 0};

/// A canvas whose picture, shown at twice its size from (100, 100), has two rooms: x from 120 to 200 and from
/// 200 to 280, y from 120 to 180. The brush is a square of 20 pixels.
class PaintCanvas : public testing::Test {
 protected:
  // Art pixels appear at 100 + 2 * x, so the walls at 10, 50 and 90 stand at 120, 200 and 280, and
  // 201 is still the middle one. 108 is on the picture but outside the rooms; 350 is beyond its
  // right edge at 300.
  static constexpr Vec2 kLeftRoom{160, 150}, kRightRoom{240, 150}, kWall{201, 150};
  static constexpr Vec2 kBoard{108, 150}, kOutside{350, 150};

  PaintCanvas() {
    Image art(100, 50);
    for (int x = 10; x <= 90; ++x) art.at(x, 10) = art.at(x, 40) = kBlack;
    for (int y = 10; y <= 40; ++y) art.at(10, y) = art.at(50, y) = art.at(90, y) = kBlack;
    // The files must exist before the canvas below asks for them by name.
    art.save(stage.fixtures() + "art.png");
    for (const char* name : {"Brush_1.png", "Brush_2.png"})
      Image(20, 20, kWhite).save(stage.fixtures() + name);

    canvas = stage.show(create<PLOVA_MaskedPaintNode>(true));
    brush = &canvas->getBrush();
    canvas->setImageToPaint("art.png");
    canvas->setImageScale(2);
    canvas->setImagePosition({100, 100});
    canvas->setPaintModality(enPaintModality::Free);
    brush->setBrushPredefinedType(PLOVA_Brush_Type::Paintbrush);
    brush->setBrushColor(kBlue);
  }

  void stroke(Vec2 from, std::initializer_list<Vec2> through) {
    stage.press(from);
    for (const Vec2& point : through) {
      stage.move(point);
      drawFrame();
    }
    stage.release();
    drawFrame();
  }
  void tap(Vec2 at) { stroke(at, {}); }
  /// A stroke over the board, both rooms and the world beyond.
  void sweep(Vec2 from) { stroke(from, {{20, 150}, {390, 150}}); }

  // Reads the drawing alone, without the picture beneath it, so untouched places are transparent.
  Color drawn(Vec2 point) const { return colorAt(canvas->getRenderTexture().toImage(), point); }
  std::vector<Color> drawnAcross() const {
    return {drawn(kBoard), drawn(kLeftRoom), drawn(kRightRoom), drawn(kOutside)};
  }
  int paintedPixels() const {
    const Image drawing = canvas->getRenderTexture().toImage();
    return std::ranges::count_if(drawing.pixels(), [](Color pixel) { return pixel.a > 0; });
  }

  Stage stage{{.size = {400, 300}}};
  PLOVA_MaskedPaintNode* canvas;
  PLOVA_PaintNode* brush;
};

TEST_F(PaintCanvas, ATapLeavesOneStampOfTheBrushsSize) {
  tap({50, 50});
  EXPECT_EQ(drawn({50, 50}), kBlue);
  EXPECT_EQ(paintedPixels(), 20 * 20);

  canvas->clearPaint();
  brush->setBrushDimension(100);
  // The failed load must leave the old brush in use, now at twice its width: 40 by 40.
  EXPECT_FALSE(brush->setBrushTexture("absent.png"));
  tap({50, 50});
  EXPECT_EQ(paintedPixels(), 40 * 40);
}

TEST_F(PaintCanvas, EachModalityPlacesItsStamps) {
  // Window x is 100 + 2 * x, so stamps come back in units of the picture, and the frame clears
  // those of earlier moves. At first they lie 5 apart and the end of a move is left to the next:
  // going to 10 gives 0 and 5, going on to 10.5 gives 10.
  const auto moveTo = [&](float x) {
    drawFrame();
    stage.move({100 + 2 * x, 100});
    return brush->getStamps();
  };
  stage.press({100, 100});
  EXPECT_THAT(moveTo(10), ElementsAre(Vec2(0, 0), Vec2(5, 0)));
  EXPECT_THAT(moveTo(10.5f), ElementsAre(Vec2(10, 0)));

  brush->setBrushModality(PLOVA_Brush_Modality::SpacedStamps);
  // Spaced stamps lie 30 apart, counted from the last one at 10. The one at 40 is due only when
  // the stroke has passed it, at 55, and 70 is again just reached.
  EXPECT_THAT(moveTo(25), IsEmpty());
  EXPECT_THAT(moveTo(40), IsEmpty());
  EXPECT_THAT(moveTo(55), ElementsAre(Vec2(40, 0)));
  EXPECT_THAT(moveTo(70), IsEmpty());
  stage.release();

  brush->setBrushModality(PLOVA_Brush_Modality::SingleDot);
  stage.press({100, 100});
  EXPECT_THAT(brush->getStamps(), ElementsAre(Vec2(0, 0)));
  EXPECT_THAT(moveTo(50), IsEmpty());
}

TEST_F(PaintCanvas, AFastStrokeHasNoGapsThoughMovesOutrunFrames) {
  stage.press({10, 50});
  for (const float x : {30, 100, 170, 180, 300, 390}) {
    stage.move({x, 50});
    // Several moves share a frame, for instance 30, 100 and 170, and each stretch between them
    // must still be painted.
    if (x == 170 || x == 300 || x == 390) drawFrame();
  }
  const Image drawing = canvas->getRenderTexture().toImage();
  for (int x = 10; x < 390; ++x) ASSERT_EQ(colorAt(drawing, {x, 50}), kBlue) << x;
}

TEST_F(PaintCanvas, AStrokeStaysInTheAreaWhereItBegan) {
  canvas->setPaintModality(enPaintModality::InsideArea);
  sweep(kLeftRoom);
  EXPECT_THAT(drawnAcross(), ElementsAre(kTransparent, kBlue, kTransparent, kTransparent));

  brush->setBrushColor(kGreen);
  // A start on the wall between the rooms still paints the left room only.
  sweep(kWall);
  EXPECT_THAT(drawnAcross(), ElementsAre(kTransparent, kGreen, kTransparent, kTransparent));

  // The board around the rooms and the world beyond the picture act as one area, whichever of them
  // the stroke starts in.
  for (const Vec2& start : {kBoard, kOutside}) {
    canvas->clearPaint();
    sweep(start);
    EXPECT_THAT(drawnAcross(), ElementsAre(kGreen, kTransparent, kTransparent, kGreen));
  }

  canvas->setPaintModality(enPaintModality::Free);
  sweep(kLeftRoom);
  EXPECT_THAT(drawnAcross(), testing::Each(kGreen));
}

TEST_F(PaintCanvas, TheBucketFillsAnAreaButNotTheBoard) {
  canvas->setPaintModality(enPaintModality::Bucket);
  tap(kRightRoom);
  brush->setBrushColor(kGreen);
  for (const Vec2& point : {Vec2{270, 170}, kBoard}) tap(point);
  EXPECT_THAT(drawnAcross(), ElementsAre(kTransparent, kTransparent, kGreen, kTransparent));
}

TEST_F(PaintCanvas, TheRubberErasesUntilAnotherTextureIsChosen) {
  sweep(kLeftRoom);
  brush->setBrushRubber(true);
  // Choosing the type already in use keeps the rubber; Crayon below ends it, and the brush paints
  // in its blue again.
  brush->setBrushPredefinedType(PLOVA_Brush_Type::Paintbrush);
  tap(kLeftRoom);
  EXPECT_THAT(drawnAcross(), ElementsAre(kBlue, kTransparent, kBlue, kBlue));

  brush->setBrushPredefinedType(PLOVA_Brush_Type::Crayon);
  tap(kLeftRoom);
  EXPECT_EQ(drawn(kLeftRoom), kBlue);
}

TEST_F(PaintCanvas, TheDrawingSurvivesInItsFileEvenTwoTripsWithinAFrame) {
  tap({50, 50});
  // No frame passes between the trips, so the second save must already include what the first load
  // brought back.
  for (int trip = 0; trip < 2; ++trip) {
    canvas->saveRenderTexture();
    EXPECT_EQ(paintedPixels(), 0);
    canvas->loadRenderTexture();
  }
  stage.step();
  EXPECT_EQ(drawn({50, 50}), kBlue);
  EXPECT_EQ(paintedPixels(), 20 * 20);
}

TEST_F(PaintCanvas, ADrawingThatCannotBeSavedIsNeitherClearedNorReplaced) {
  const std::string path = Files::writableFolder() + "DrawingTexture.png";
  // A folder that is not empty takes the file's name, so the save fails and the canvas must keep
  // its paint. The green file put there afterwards must not be loaded over it.
  std::filesystem::create_directories(path + "/in the way");
  tap({50, 50});
  canvas->saveRenderTexture();
  EXPECT_EQ(drawn({50, 50}), kBlue);

  std::filesystem::remove_all(path);
  ASSERT_TRUE(Image(400, 300, kGreen).save(path));
  canvas->loadRenderTexture();
  stage.step();
  EXPECT_EQ(drawn({50, 50}), kBlue);
}

TEST_F(PaintCanvas, SoftEdgesKeepTheirColourOverManyTrips) {
  Image(20, 20, {255, 255, 255, 100}).save(stage.fixtures() + "soft.png");
  brush->setBrushTexture("soft.png");
  tap({50, 50});
  // A small loss in one trip, as from rounding at alpha 100, would add up over five.
  for (int trip = 0; trip < 5; ++trip) {
    canvas->saveRenderTexture();
    canvas->loadRenderTexture();
    stage.step();
  }
  EXPECT_EQ(drawn({50, 50}), Color(0, 0, 255, 100));
}

TEST_F(PaintCanvas, ABrushOnItsOwnHearsTouchesAndStartsAtScaleOne) {
  canvas->addChild(create<PLOVA_PaintNode>());
  stage.tap({50, 50});
  const Image frame = screenshot();
  // Alone, the 20 pixel brush leaves a stamp of 10 by 10; the canvas's image scale of 2 makes that
  // 20 by 20 in the other tests.
  EXPECT_EQ(std::ranges::count(frame.pixels(), Color(255, 0, 0)), 10 * 10);
  EXPECT_EQ(paintedPixels(), 0) << "it swallows the touch";
}

}  // namespace
}  // namespace fennimo
