/*
 * Drives the menus' scrolling through real touches: the opening pan, flings, the springs at the
 * ends and the choice between drag and tap. The Map fixture starts each test at rest in the middle
 * of the numbers' map, and the expected positions are worked out from its two constants. Two tests
 * at the end do without it, for a bare scroller and for a window that holds the whole map.
 */
#include "menus/MapScroller.h"

#include <array>
#include <cmath>
#include <set>

#include "menus/MenuGame.h"

namespace fennimo {
namespace {

/// The numbers' map, 1638 pixels wide on a screen of 1024, once it has panned to its middle.
class Map : public testing::Test {
 protected:
  // The map's x when its right end meets the window's: 1024 - 1638.4 = -614.4. The other end is at
  // 0 and the middle at -307.2. After a spring the map rests kMargin, 40 pixels, inside an end.
  static constexpr float kLeftmost = 1024 - 2048 * 0.8f;
  static constexpr float kMargin = 50 * 0.8f;
  static constexpr Vec2 kSky{500, 740};

  Map() {
    game.openMenu("Numbers");
    game.wait(2.5f);
  }
  float x() { return game.menu().getSfondo().getPositionX(); }
  Vec2 mascotInView() { return touchBox(*game.menu().getMascots()[0]).middle(); }

  MenuGame game{{1024, 768}};
};

TEST_F(Map, PansFromAnEndUnlessTheChildReturnsFromAGame) {
  EXPECT_NEAR(x(), kLeftmost / 2, 0.01f);
  // Moves the map off its middle, so that a kept position of -407.2 can be told from a new pan.
  game.pull(kSky, -100);
  game.tap(mascotInView());
  ASSERT_TRUE(game.waitForNextPage());
  game.pressBack();
  ASSERT_TRUE(game.waitForNextPage());
  game.wait(3);
  EXPECT_NEAR(x(), kLeftmost / 2 - 100, 0.01f);

  std::set<int> starts;
  for (int visit = 0; visit < 12; ++visit) {
    game.openHub();
    game.enter("Numbers", 0);
    // Gives 0 for the left end and 1 for the right. Both must turn up within the visits. x is read
    // right after entering, when the pan has hardly left the end, which lies 307.2 from the
    // middle.
    starts.insert(std::lround(x() / kLeftmost));
    EXPECT_GT(std::abs(x() - kLeftmost / 2), 250);
  }
  EXPECT_THAT(starts, testing::ElementsAre(0, 1));
}

TEST_F(Map, GlidesOnAfterAFlingAtALimitedSpeed) {
  game.press(kSky);
  game.slide(kSky - Vec2{100, 0}, 2);
  const float released = x();
  game.release();
  game.wait(3);
  // 25 pixels in the first frame and a tenth less in each next one, until the spring at the end holds it.
  EXPECT_NEAR(x(), kLeftmost + kMargin, 1);
  EXPECT_LT(x(), released - 100);

  game.press(kSky);
  game.slide(kSky + Vec2{100, 0}, 2);
  game.release();
  game.wait(3);
  // The finger takes the map 100 pixels, and the glide adds 25 / (1 - 0.9) = 250: from -574.4 to
  // -224.4.
  EXPECT_NEAR(x(), kLeftmost + kMargin + 100 + 250, 1);
}

TEST_F(Map, StopsAtEitherEndAndSpringsBack) {
  for (const auto& [from, to, end, rest] :
       {std::array{10.f, 1000.f, 0.f, -kMargin}, {1000, 10, kLeftmost, kLeftmost + kMargin}}) {
    game.press({from, 400});
    game.slide({to, 400});
    game.wait(1);
    // While the finger holds on, the map stays at the very end; it moves in by the margin only
    // after the release.
    EXPECT_NEAR(x(), end, 0.01f);
    game.release();
    game.wait(2);
    EXPECT_NEAR(x(), rest, 0.1f);
  }
}

TEST_F(Map, ADragLaunchesNothingUnlessTheFingerComesBack) {
  game.pull(mascotInView(), 30);
  ASSERT_TRUE(game.staysOnPage());

  const Vec2 start = mascotInView();
  game.press(start);
  game.slide(start + Vec2{100, 0});
  // What counts is where the finger lets go, not how far it has been: 15 pixels from the start is
  // still a tap, 30 is a drag.
  game.slide(start + Vec2{15, 0});
  game.release();
  EXPECT_FALSE(game.staysOnPage());
}

TEST_F(Map, FollowsOneFingerAtATimeAndOutlivesIt) {
  const float start = x();
  game.press(kSky, 0);
  game.press(kSky + Vec2{200, 0}, 1);
  game.slide(kSky + Vec2{240, 0}, 4, 1);
  game.slide(kSky - Vec2{100, 0}, 4, 0);
  EXPECT_NEAR(x(), start + 40, 0.01f);
  game.release(1);
  game.slide(kSky - Vec2{160, 0}, 4, 0);
  // Finger 0 leads again from where it is, and its earlier 100 pixels are not made up for: 40 - 60
  // = -20.
  EXPECT_NEAR(x(), start - 20, 0.01f);
}

TEST(MapScroller, CopesWithAFrameOfNoTimeAndAMapOfNoWidth) {
  const Stage stage;
  for (const float width : {3000.f, 0.f}) {
    const auto map = create<Node>();
    map->setContentSize({width, 720});
    map->setPositionX(width > 0 ? -500 : 0);
    MapScroller scroller(map, {});
    scroller.onTouchBegan({.id = 0});
    // A speed taken over a frame of no length would be a division by zero, and the exact
    // comparison below fails for a position that is not a number.
    scroller.update(0);
    scroller.onTouchEnded({.id = 0});
    scroller.update(1 / 60.f);
    EXPECT_EQ(map->getPositionX(), width > 0 ? -500 : 0);
  }
}

TEST(MapScroller, IsNotNeededWhereTheWholeMapFits) {
  MenuGame game({1560, 720});
  const Node& background = game.openMenu("Numbers").getSfondo();
  game.pull({800, 700}, 300);
  game.wait(3);
  EXPECT_EQ(background.getPosition(), Vec2(780, 360));
}

}  // namespace
}  // namespace fennimo
