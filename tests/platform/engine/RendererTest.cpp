/*
 * Draws through the renderer, render textures, clipping nodes, custom programs and shape nodes,
 * then compares pixels read back from the screen or from a canvas. Scene coordinates have y
 * pointing up, while images store their top row first, and quartersIn lists colours as top left,
 * top right, bottom left, bottom right. The last test needs no stage: it checks the halving of
 * images by plain arithmetic.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Mipmaps.h"
#include "engine/render/Program.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "support/DrawingTest.h"

namespace engine {
namespace {

using testing::Each;
using testing::ElementsAre;
using RendererTest = DrawingTest;

constexpr Rect kSquare{{0, 0}, {40, 40}};

RefPtr<ClippingNode> clipped(const RefPtr<Node>& content, Image stencil) {
  auto clipping = create<ClippingNode>();
  clipping->setStencil(spriteOf(std::move(stencil)));
  clipping->addChild(content);
  return clipping;
}

TEST_F(RendererTest, ARenderTextureKeepsWhatIsDrawnUntilCleared) {
  // Half a pixel of width leaves nothing to draw on, so creation gives null.
  EXPECT_FALSE(create<RenderTexture>(Size{0.5f, 40}));
  RenderTexture* canvas = root_->addChild(at({0, 0}, create<RenderTexture>(kSquare.size)));
  EXPECT_THAT(canvas->toImage().pixels(), Each(kTransparent));

  canvas->paint(*spriteOf(blocks(2, {kRed, kTransparent, kBlue, kTransparent})));
  drawFrame();
  // No clear comes between the two paintings, so the second must fill the gaps of the first, and
  // the first must outlive the frame drawn in between.
  canvas->paint(*spriteOf(blocks(2, {kTransparent, kGreen, kTransparent, kWhite})));
  EXPECT_EQ(canvas->toImage().at(0, 0), kRed) << "top row first";
  EXPECT_THAT(quartersIn(screenshot(), kSquare), ElementsAre(kRed, kGreen, kBlue, kWhite));
  canvas->clear();
  EXPECT_THAT(canvas->toImage().pixels(), Each(kTransparent));
}

TEST_F(RendererTest, ATranslucentDrawingDoesNotDarkenWhenSavedAndRestored) {
  const Color wash{240, 120, 60, 100};
  const auto canvas = create<RenderTexture>(kSquare.size);
  canvas->paint(*spriteOf(Image(40, 40, wash)));
  // Three rounds make a small error grow. Multiplying by alpha once too often would take the red
  // from 240 to 94, 37 and then 15. Each round has its own file name, because the texture cache
  // would answer a known name with the earlier picture.
  for (const char* file : {"1.png", "2.png", "3.png"}) {
    addPicture(file, canvas->toImage());
    canvas->clear();
    canvas->paint(*at({0, 0}, create<Sprite>(file)));
  }
  EXPECT_THAT(canvas->toImage().at(20, 20), IsAbout(wash));
}

TEST_F(RendererTest, NestedRenderTexturesNeitherInheritNorDisturbTheOuterClips) {
  const auto outer = create<RenderTexture>(kSquare.size),
             inner = at({0, 0}, create<RenderTexture>(kSquare.size));
  outer->paint([&](Renderer& renderer) {
    const auto topHalf = [&] { renderer.fillRect({{0, 20}, {40, 20}}, {}, kWhite); };
    // The outer clips leave x from 20 and y from 20 upwards, which is the top right quarter.
    // Painting into the inner texture must ignore them and keep four quarters; drawing that
    // texture into the outer one must obey them and leave just green.
    renderer.clipToRect({{20, 0}, {100, 100}}, [&] {
      renderer.clipToMask(topHalf, 0, false, [&] {
        inner->paint(*spriteOf(quarters()));
        inner->visit(renderer, {});
      });
    });
  });
  EXPECT_THAT(quartersIn(inner->toImage(), kSquare), ElementsAre(kRed, kGreen, kBlue, kWhite));
  EXPECT_THAT(quartersIn(outer->toImage(), kSquare),
              ElementsAre(kTransparent, kGreen, kTransparent, kTransparent));
}

TEST_F(RendererTest, AClippingNodeShowsItsChildrenWhereItsStencilIsSolidEnough) {
  // With a threshold of 0.05 the limit is 0.05 * 255 = 12.75, so alpha 20 lets the child through
  // and alpha 10 does not. The stencil's colour plays no part.
  const Image stencil = blocks(2, {kWhite, {0, 0, 0, 20}, {0, 0, 0, 10}, kTransparent});
  ClippingNode* clipping = root_->addChild(clipped(create<ColorLayer>(kRed), stencil));
  clipping->setAlphaThreshold(0.05f);
  clipping->setScale(2);
  root_->addChild(spriteOf(Image(9, 9, kGreen), {150, 150}));
  const auto shown = [&] { return quartersIn(screenshot(), {{0, 0}, {80, 80}}); };

  EXPECT_THAT(shown(), ElementsAre(kRed, kRed, kBlack, kBlack));
  EXPECT_EQ(colorAt(screenshot(), {155, 155}), kGreen) << "what follows is not clipped";
  clipping->setInverted(true);
  EXPECT_THAT(shown(), ElementsAre(kBlack, kBlack, kRed, kRed));
  clipping->removeAllChildren();
  // A clip within a clip shows where both agree: the inverted outer one leaves the bottom half,
  // the inner one the left column, so blue remains at the bottom left.
  clipping->addChild(
      clipped(create<ColorLayer>(kBlue), blocks(2, {kWhite, kTransparent, kWhite, kTransparent})));
  EXPECT_THAT(shown(), ElementsAre(kBlack, kBlack, kBlue, kBlack));
  // An empty stencil covers nothing, and inverted that means everything shows, so the inner clip
  // alone decides.
  clipping->setStencil(create<Node>());
  EXPECT_THAT(shown(), ElementsAre(kBlue, kBlack, kBlue, kBlack));
}

TEST_F(RendererTest, ACustomProgramStampsUprightPointSpritesAndErasesWithThem) {
  // The test sets u_size and u_color itself; u_transform, u_texture and the points have to come
  // from drawPoints.
  Program program(R"(attribute vec2 a_position; uniform mat3 u_transform; uniform float u_size;
      void main() { gl_Position = vec4((u_transform * vec3(a_position, 1.0)).xy, 0.0, 1.0); gl_PointSize = u_size; })",
                  R"(precision mediump float; uniform sampler2D u_texture; uniform vec4 u_color;
      void main() { gl_FragColor = u_color * texture2D(u_texture, gl_PointCoord); })");
  const auto brush = create<Texture>(quarters());
  const auto canvas = create<RenderTexture>(kSquare.size);
  const auto stamp = [&](float size, BlendFunc blend) {
    program.setUniform("u_size", size);
    // Moved by the origin (5, 10), the point lands on (20, 20), the middle of the canvas.
    const Vec2 points[] = {{15, 10}};
    canvas->paint([&](Renderer& renderer) {
      renderer.drawPoints(program, *brush, points, {.origin = {5, 10}}, blend);
    });
  };
  program.setUniform("u_color", Color(255, 255, 0));
  // Size 40 covers the whole canvas. Yellow times the brush keeps red and green, turns blue to
  // black and white to yellow. Size 10 then erases 15 to 25 both ways, which holds (22, 22).
  stamp(40, kBlendNormal);
  stamp(10, kBlendErase);
  EXPECT_THAT(quartersIn(canvas->toImage(), kSquare), ElementsAre(kRed, kGreen, kBlack, Color(255, 255, 0)));
  EXPECT_EQ(canvas->toImage().at(22, 22), kTransparent);
}

TEST_F(RendererTest, ASegmentIsThickWithRoundEnds) {
  DrawNode* lines = root_->addChild(create<DrawNode>());
  // The 20 is a radius: the band spans x from 30 to 70 and the ends reach y 30 and 170. The point
  // (67, 167) is 17 off both ways, about 24 from the end, so a round end leaves it out.
  lines->drawSegment({50, 50}, {50, 150}, 20, kRed);
  // A segment without length still draws, as a dot.
  lines->drawSegment({150, 50}, {150, 50}, 10, kBlue);
  const Image frame = screenshot();
  for (Vec2 inside : {Vec2(32, 100), Vec2(67, 100), Vec2(50, 167), Vec2(50, 32)})
    EXPECT_EQ(colorAt(frame, inside), kRed);
  for (Vec2 outside : {Vec2(27, 100), Vec2(72, 100), Vec2(67, 167)})
    EXPECT_EQ(colorAt(frame, outside), kBlack);
  EXPECT_EQ(colorAt(frame, {150, 50}), kBlue);
  lines->clear();
  EXPECT_EQ(drawFrame(), 0);
}

/// One-pixel stripes of `a` and `b`, which only the mean of the two can stand for when drawn small.
Image stripes(Color a, Color b) {
  Image image(64, 64);
  for (int y = 0; y < image.height(); ++y) {
    // Colours alternate along both axes, so every two by two block holds two pixels of each.
    for (int x = 0; x < image.width(); ++x) image.at(x, y) = (x + y) % 2 ? a : b;
  }
  return image;
}

TEST_F(RendererTest, APictureDrawnSmallShowsTheMeanOfItsPixelsHoweverItWasFirstDrawn) {
  const Color grey{128, 128, 128}, darkRed{128, 0, 0};
  Sprite* small = root_->addChild(at({10, 10}, spriteOf(stripes(kWhite, kBlack))));
  small->setScale(0.125f);
  // Averaging must weigh colour by alpha. Red and nothing give full red at half cover, 128 over
  // black; averaging colour and alpha apart would give 64.
  Sprite* translucent = root_->addChild(at({40, 10}, spriteOf(stripes(kRed, kTransparent))));
  translucent->setScale(0.125f);
  Sprite* grown = root_->addChild(at({100, 100}, spriteOf(stripes(kWhite, kBlack))));
  // This one is drawn at full size first, so the smaller versions of its texture must still be
  // there when it shrinks later.
  drawFrame();
  grown->setScale(0.125f);
  const Image frame = screenshot();
  EXPECT_THAT(colorAt(frame, {14, 14}), IsAbout(grey));
  EXPECT_THAT(colorAt(frame, {44, 14}), IsAbout(darkRed)) << "no colour from transparent pixels";
  EXPECT_THAT(colorAt(frame, {104, 104}), IsAbout(grey));
}

TEST(Mipmaps, EachIsHalfTheSizeDownToOnePixelAndTheRoundedMeanOfWhatItCovers) {
  struct Case {
    int width, height, halfWidth, halfHeight;
  };
  // Sizes are halved rounding down, but not below one: 5x3 gives 2x1.
  for (const Case& c :
       {Case{4, 2, 2, 1}, Case{5, 3, 2, 1}, Case{1, 4, 1, 2}, Case{3, 1, 1, 1}, Case{1, 1, 1, 1}}) {
    Image image(c.width, c.height, kBlack);
    image.at(0, 0) = Color(255, 2, 0, 255);
    const Image half = halved(image);
    EXPECT_EQ(half.width(), c.halfWidth) << c.width << "x" << c.height;
    EXPECT_EQ(half.height(), c.halfHeight) << c.width << "x" << c.height;
    // The first pixel of the half covers at most two by two pixels, even in an odd size: 3x1
    // averages two, not three. With four covered, 255 / 4 = 63.75 becomes 64 and 2 / 4 = 0.5
    // becomes 1.
    const int covered = std::min(c.width, 2) * std::min(c.height, 2);
    const Color expected = covered == 1   ? image.at(0, 0)
                           : covered == 2 ? Color(128, 1, 0, 255)
                                          : Color(64, 1, 0, 255);
    EXPECT_EQ(half.at(0, 0), expected) << c.width << "x" << c.height;
  }
  EXPECT_EQ(halved(Image()).width(), 0);
}

}  // namespace
}  // namespace engine
