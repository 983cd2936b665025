// The two tracing templates, on marker pictures as large as the window, so that a marker's pixel is a point
// of the window counted from the top.

#include <gmock/gmock.h>

#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/DrawNode.h"
#include "players/TracingPlayer.h"
#include "support/Game.h"

namespace fennimo {
namespace {

using namespace testing;

constexpr int kWidth = 1280, kHeight = 720;

/// Round 1 plays path 1 and round 2 path 2.
constexpr char kData[] = R"(<data><key id="1" img="bg.png" arrow="btnok.png" startPoint="btncancel.png">
  <percorsi>
    <percorso id="1" group="1" premio="btnok.png"><tratto filePoints="m1.png" fileTratt="trace.png"/></percorso>
    <percorso id="2" group="2" premio="btnok.png"><tratto filePoints="m2.png" fileTratt="trace.png"/></percorso>
  </percorsi>
  <steps><step id="1" group="1"/><step id="2" group="2"/></steps></key></data>)";

/// A bare page of the template that counts the paths traced and does not go on by itself.
template <class Template>
struct Tracing : Template {
  using Template::nextStep;

  bool init() override {
    if (!Template::init()) return false;
    this->loadSfondo();
    nextStep();
    return true;
  }
  void eventLevelEnded() override { ++levels; }

  int levels = 0;
};

using Straight = Tracing<LineeRetteBasePage>;
using Spline = Tracing<LineeSplineBasePage>;

template <class Page>
class TracingTest : public Test {
 protected:
  TracingTest() {
    Image(kWidth, kHeight, kWhite).save(game.fixtures() + "bg.png");
    Image(kWidth, kHeight).save(game.fixtures() + "trace.png");
    game.addFixture("lineeData_Test.xml", kData);
    GameManager::sharedInstance().setGameName("Test");
    GameManager::sharedInstance().setKey(1);
  }

  void open() {
    page = game.show(create<Page>());
    ASSERT_TRUE(game.waitForInput());
    game.wait(1.1f);
  }

  /// Marks `point` of the window in `markers` with a `size` x `size` dot.
  static void mark(Image& markers, Vec2 point, Color color, int size = 1) {
    const int left = static_cast<int>(point.x), top = kHeight - static_cast<int>(point.y);
    for (int x = left; x < left + size; ++x) {
      for (int y = top; y < top + size; ++y) markers.at(x, y) = color;
    }
  }

  int inkSegments() const {
    int segments = 0;
    for (const DrawNode* ink : findAll<DrawNode>(*page)) segments += ink->segmentCount();
    return segments;
  }
  bool arrowShows() const { return page->getArrow()->getScale() > 0; }
  int dotsShown() const {
    return std::ranges::count_if(findAll<Sprite>(*page), [](const Sprite* sprite) {
      return sprite->getFileName() == "btncancel.png" && sprite->isVisible();
    });
  }

  Game game;
  Page* page = nullptr;
};

// Straight lines: dots of 2 x 2 whose red gives their order, 200 apart on a level line, and then a path of
// two.

class StraightTracing : public TracingTest<Straight> {
 protected:
  static constexpr Vec2 kDots[] = {{200, 360}, {400, 360}, {600, 360}, {800, 360}};
  static constexpr Vec2 kSecond[] = {{300, 200}, {300, 500}};

  StraightTracing() {
    Image first(kWidth, kHeight), second(kWidth, kHeight);
    for (int i = 0; const int red : {10, 20, 30, 40}) mark(first, kDots[i++], {red, 0, 0}, 2);
    mark(second, kSecond[0], {5, 0, 0}, 2);
    mark(second, kSecond[1], {6, 0, 0}, 2);
    first.save(game.fixtures() + "m1.png");
    second.save(game.fixtures() + "m2.png");
    open();
  }

  std::size_t dotsLeft() const { return page->getTratti().empty() ? 0 : page->getTratti().front().size(); }
};

TEST_F(StraightTracing, TheArrowShowsTheStartAndAStrayFingerJoinsNothing) {
  ASSERT_THAT(page->getTratti(), ElementsAre(ElementsAreArray(kDots)));
  EXPECT_TRUE(arrowShows());
  EXPECT_EQ(page->getArrow()->getPosition(), kDots[0]);
  EXPECT_FLOAT_EQ(page->getArrow()->getRotation(), 90);
  EXPECT_EQ(dotsShown(), 1);
  EXPECT_EQ(page->getPoint()->getPosition(), kDots[0]);

  game.press({200, 500});
  game.move(kDots[1]);
  game.release();
  EXPECT_EQ(dotsLeft(), 4u);
  EXPECT_EQ(inkSegments(), 0);
  EXPECT_EQ(game.sounds.count("attach"), 0);
  EXPECT_TRUE(arrowShows());
}

TEST_F(StraightTracing, ALiftKeepsWhatIsJoinedAndTheNextStrokeStartsFromThere) {
  game.press(kDots[0] + Vec2(20, 20));
  game.move(kDots[1] + Vec2(0, -30));
  EXPECT_EQ(dotsLeft(), 3u);
  EXPECT_EQ(game.sounds.count("attach"), 1);
  game.release();
  EXPECT_FALSE(arrowShows()) << "it stays on the path's start";
  EXPECT_EQ(dotsShown(), 1);
  EXPECT_EQ(page->getPoint()->getPosition(), kDots[1]);

  game.press(kDots[0]);
  game.move(kDots[2]);
  game.release();
  EXPECT_EQ(dotsLeft(), 3u);

  game.press(kDots[1]);
  game.move(kDots[2]);
  game.move(kDots[3]);
  EXPECT_EQ(page->levels, 1);
  EXPECT_EQ(page->getSprPremio()->getOpacity(), 255);
  EXPECT_EQ(inkSegments(), 0) << "the lines vanish at the end";
  game.release();
}

TEST_F(StraightTracing, OneQuickSweepJoinsEveryDotThatItPasses) {
  game.press(kDots[0]);
  game.move(kDots[3] + Vec2(0, 20));
  EXPECT_EQ(game.sounds.count("attach"), 3);
  EXPECT_EQ(page->levels, 1);
  game.release();
}

// The dots are read in the trace's own pixels: a damaged trace that comes out of another size would put them
// anywhere, even outside the window, so it is left out and named.
class TraceOfAnotherSize : public TracingTest<Straight> {
 protected:
  static constexpr Vec2 kDots[] = {{200, 360}, {400, 360}, {600, 360}, {800, 360}};
};

TEST_F(TraceOfAnotherSize, IsLeftOutAndTheDotsStayWhereTheMarkersPutThem) {
  Image(663, 2209, kWhite).save(game.fixtures() + "trace.png");
  Image markers(kWidth, kHeight);
  for (int i = 0; const int red : {10, 20, 30, 40}) mark(markers, kDots[i++], {red, 0, 0}, 2);
  markers.save(game.fixtures() + "m1.png");
  Image(kWidth, kHeight).save(game.fixtures() + "m2.png");
  open();
  ASSERT_THAT(page->getTratti(), SizeIs(1));
  const auto& dots = page->getTratti().front();
  ASSERT_THAT(dots, SizeIs(4));
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(dots[i].x, kDots[i].x, 2);
    EXPECT_NEAR(dots[i].y, kDots[i].y, 2);
  }
  EXPECT_THAT(takeBadAssets(), Contains("trace.png"));
}

TEST_F(StraightTracing, APathJoinedBeforeItsPromptLeavesTheGuidesHidden) {
  ASSERT_TRUE(page->nextStep());
  game.press(kSecond[0]);
  game.move(kSecond[1]);
  game.release();
  ASSERT_EQ(page->levels, 1);
  game.wait(1.5f);
  EXPECT_FALSE(arrowShows());
  EXPECT_EQ(dotsShown(), 0);
  EXPECT_THAT(page->getTratti(), IsEmpty());
}

// Free-hand: a level line from (200, 360) to (800, 360), and then one along the window's top-right corner.

class SplineTracing : public TracingTest<Spline> {
 protected:
  static constexpr Vec2 kStart{200, 360}, kEnd{800, 360};
  static constexpr Vec2 kCornerStart{1270, 710}, kCornerEnd{1000, 710};

  SplineTracing() {
    Image line(kWidth, kHeight), corner(kWidth, kHeight);
    mark(line, kStart, {255, 0, 0});
    mark(line, kEnd, {0, 255, 0});
    for (float x = 230; x < 800; x += 30) mark(line, {x, 360}, {0, 0, 0});
    // In the order of the picture's columns, this runs from the end to the start.
    mark(corner, kCornerStart, {255, 0, 0});
    mark(corner, kCornerEnd, {0, 255, 0});
    for (float x = 1030; x < 1270; x += 30) mark(corner, {x, 710}, {0, 0, 0});
    mark(corner, {1178, 710}, {0, 0, 0});       // Too near to the one at 1180 to count.
    mark(corner, {1100, 650}, {0, 0, 0, 250});  // Not opaque enough.
    mark(corner, {1101, 649}, {0, 0, 0});       // Between the rows and columns that are read.
    line.save(game.fixtures() + "m1.png");
    corner.save(game.fixtures() + "m2.png");
    open();
  }

  /// Follows the first chain in moves of two points, without lifting.
  void traceQuickly() {
    const LineePage::Chain chain = page->getTratti().front();
    game.press(chain.front());
    for (std::size_t i = 2; i < chain.size(); i += 2) game.move(chain[i]);
    game.move(chain.back());
  }
};

TEST_F(SplineTracing, TakesItsMarkersByNearnessFromTheStart) {
  ASSERT_TRUE(page->nextStep());
  const LineePage::Chain& route = page->getRoute();
  // The start, eight markers and the end, each with a point halfway to the next.
  ASSERT_EQ(route.size(), 19u);
  EXPECT_EQ(route.front(), kCornerStart);
  EXPECT_EQ(route.back(), kCornerEnd);
  for (std::size_t i = 1; i < route.size(); ++i) {
    EXPECT_LT(route[i].x, route[i - 1].x) << i;
    EXPECT_NEAR(route[i].y, 710, 0.01f) << i;
  }
}

TEST_F(SplineTracing, SkippingAheadOrLiftingWipesTheStrokeAndBringsTheArrowBack) {
  EXPECT_TRUE(arrowShows());
  EXPECT_EQ(page->getArrow()->getPosition(), kStart);
  const LineePage::Chain chain = page->getTratti().front();

  game.press(kStart);
  EXPECT_FALSE(arrowShows());
  game.move(chain[2]);
  game.move(chain[4]);
  EXPECT_GT(inkSegments(), 0);
  game.release();
  game.wait(0.1f);
  EXPECT_EQ(inkSegments(), 0);
  EXPECT_TRUE(arrowShows());

  // Off the line, though not too far, and back onto it well ahead: the moves in between are counted along
  // the straight way that the finger took, which comes near the line only far past the last point reached.
  game.press(kStart);
  game.move(chain[2]);
  game.move(chain[2] + Vec2(0, 150));
  game.move(chain[30]);
  game.wait(0.1f);
  EXPECT_EQ(inkSegments(), 0);
  EXPECT_TRUE(arrowShows());
  for (std::size_t i = 9; i < chain.size(); i += 2) game.move(chain[i]);
  game.move(kEnd);
  game.move(kEnd + Vec2(1, 0));
  game.release();
  EXPECT_EQ(page->levels, 0) << "the stroke ended when it skipped";
  EXPECT_EQ(inkSegments(), 0);

  traceChain(game, *page);
  EXPECT_EQ(page->levels, 1);
  EXPECT_THAT(page->getTratti(), IsEmpty());
}

TEST_F(SplineTracing, CountsThePointsBetweenMovesFarApartAndFinishesOnTheLastOne) {
  // Five points a move, as a mouse or a quick finger gives them, and the last move right on the end.
  game.press(kStart);
  for (float x = kStart.x + 75; x < kEnd.x; x += 75) {
    game.move({x, kStart.y + 10});
    ASSERT_GT(inkSegments(), 0) << x;
  }
  game.move(kEnd);
  EXPECT_EQ(page->levels, 1);
  game.release();
  EXPECT_EQ(page->levels, 1);

  // Slowly along the corner, and let go as soon as the end is nearer than any other point.
  ASSERT_TRUE(page->nextStep());
  const LineePage::Chain corner = page->getTratti().front();
  const Vec2 last = corner.back(), halfway = (corner.end()[-2] + last) / 2.f,
             along = normalized(last - halfway);
  game.press(kCornerStart);
  game.slide(halfway - along, 60);
  game.move(halfway + along);
  game.release();
  EXPECT_EQ(page->levels, 2);
}

TEST_F(SplineTracing, APathTracedBeforeItsPromptLeavesTheGuidesHidden) {
  ASSERT_TRUE(page->nextStep());
  traceQuickly();
  game.release();
  ASSERT_EQ(page->levels, 1);
  game.wait(1.5f);
  EXPECT_FALSE(arrowShows());
  EXPECT_EQ(dotsShown(), 0);
}

}  // namespace
}  // namespace fennimo
