// The hoopoe's strip puzzle: how many strips a round has, the route that a picture hides, and the flight.

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "pages/numbers/CounterRounds.h"
#include "pages/savanna/PuzzleUpupaPage.h"
#include "players/ReorderPlayer.h"

namespace fennimo {
namespace {

using namespace testing;

constexpr int kKey = 5;
constexpr int kFrameWidth = 1080, kFrameHeight = 720;

// Points that went through a change of coordinates carry rounding, so they are compared to within
// a hundredth of a unit.
MATCHER_P(IsAt, point, "") { return distance(arg, point) < 0.01f; }

class HoopoeStrips : public Test {
 protected:
  void open(const std::vector<std::string>& counters) {
    page = &openWithRounds<PuzzleUpupaPage>(game, kKey, "puzzle_upupa_bg.jpg", counters, "Savana");
  }
  const ReorderRow& strips() const { return page->getRow(); }
  const Sprite& frame() const {
    return static_cast<const Sprite&>(*page->getSfondo()->getChildByTag(PuzzleUpupaPage::kFrameTag));
  }
  /// Puts the strips in order as a child would.
  void sort() { sortRow(game, strips()); }
  /// Hides `dots` (column, row from the top, red) in the first picture's route.
  void hideRoute(const std::vector<std::array<int, 3>>& dots) {
    // To be called before the page opens, as the route can be read as soon as it has. Only the red
    // value tells the dots apart, and an empty list saves a picture that has no dots at all.
    Image route(kFrameWidth, kFrameHeight);
    for (const auto& [x, y, red] : dots) route.at(x, y) = {static_cast<std::uint8_t>(red), 0, 0, 255};
    ASSERT_TRUE(route.save(game.fixtures() + "puzzle_upupa_puz1_points.png"));
  }
  /// A point of the picture, its row counted from the top, in window pixels.
  Vec2 onScreen(int x, int y) const { return frame().convertToWorldSpace(Vec2(x, kFrameHeight - y)); }

  Game game;
  PuzzleUpupaPage* page = nullptr;
};

TEST_F(HoopoeStrips, CutsThreeToSixStripsAndTakesAOneValueRoundAsItsStart) {
  struct Case {
    const char* counter;
    int strips;
  };
  // A count outside three to six is held to the nearer end: "1,2" gives 3 and "9,12" gives 6.
  // "6,4" runs backwards, so its start, 6, counts.
  for (const Case& round : {Case{"5", 5}, {"1,2", 3}, {"-3", 3}, {"9,12", 6}, {"6,4", 6}, {"4,4", 4}}) {
    open({round.counter});
    EXPECT_THAT(strips().getPieces(), SizeIs(round.strips)) << round.counter;
    EXPECT_FALSE(strips().isSolved()) << round.counter;
    // The picture is one of those cut into as many strips.
    const std::string picture = frame().getFileName();
    // Each count above three has two pictures: 4 strips give [23], 5 give [45] and 6 give [67].
    // For 3 the formula would give [01], but only picture 1 exists, hence the case of its own.
    const std::string expected =
        round.strips == 3 ? "1" : fmt::format("[{}{}]", 2 * round.strips - 6, 2 * round.strips - 5);
    EXPECT_THAT(picture, MatchesRegex("puzzle_upupa_puz" + expected + "_cornice.png")) << round.counter;
    EXPECT_THAT(takeBadAssets(), IsEmpty()) << round.counter;
  }
}

TEST_F(HoopoeStrips, ReadsTheRouteFromEvenPixelsInTheOrderOfTheirRed) {
  // The two dots at odd coordinates have the lowest reds, 1 and 2, so they would lead the route if
  // they were read at all. The others go by red: 5, 90, 90, 150, 151, 200.
  hideRoute({{40, 4, 5},
             {41, 4, 1},  // an odd column
             {60, 3, 2},  // an odd row
             {600, 100, 90},
             {300, 500, 90},  // the same red: the left one first
             {1000, 700, 200},
             {100, 300, 150},
             {102, 300, 151}});  // a dot of two read pixels
  open({"3"});
  EXPECT_THAT(page->getRoute(),
              ElementsAre(IsAt(onScreen(40, 4)), IsAt(onScreen(300, 500)), IsAt(onScreen(600, 100)),
                          IsAt(onScreen(100, 300)), IsAt(onScreen(102, 300)), IsAt(onScreen(1000, 700))));
  EXPECT_THAT(page->getMascot()->getPosition(), IsAt(onScreen(40, 4)));
  EXPECT_THAT(page->getEgg()->getPosition(), IsAt(onScreen(1000, 700)));
  EXPECT_TRUE(page->getMascot()->getSkeleton()->getScaleX() < 0) << "left of the middle, it faces right";
}

TEST_F(HoopoeStrips, FliesAlongTheRouteToTheEggAndThenMixesTheNextPicture) {
  open({"4", "4"});
  BruminoObject& hoopoe = *page->getMascot();
  const std::vector<Vec2> route = page->getRoute();
  ASSERT_THAT(route, SizeIs(Gt(2)));
  EXPECT_EQ(hoopoe.getPosition(), route.front());
  float length = 0;
  for (std::size_t i = 1; i < route.size(); ++i) length += distance(route[i - 1], route[i]);
  // The hoopoe covers half the window's height in a second. In a window 720 high that is 360 a
  // second, so a route 1440 long takes 4 s.
  const float seconds = length / (0.5f * winSize().height);

  sort();
  EXPECT_FALSE(page->acceptsTouches());
  // The waits count from the return of sort(), while the flight begins a little earlier, when the
  // row is solved. So the hoopoe is still flying 0.4 s before the computed time and has arrived
  // 0.2 s before it.
  game.wait(seconds - 0.4f);
  EXPECT_GT(distance(hoopoe.getPosition(), route.back()), 1) << "still on its way";
  game.wait(0.2f);
  EXPECT_LT(distance(hoopoe.getPosition(), route.back()), 1);
  // Reaching the egg does not change the round by itself. The next picture follows within 2 s,
  // mixed, with the hoopoe at the start of the new route.
  EXPECT_EQ(page->getNstep(), 1);
  game.wait(2);
  EXPECT_EQ(page->getNstep(), 2);
  EXPECT_FALSE(strips().isSolved());
  EXPECT_TRUE(page->acceptsTouches());
  EXPECT_EQ(hoopoe.getPosition(), page->getRoute().front());
}

TEST_F(HoopoeStrips, APictureWithoutARouteStillLeadsOn) {
  hideRoute({});
  // Three strips always use picture 1, the one whose route was just emptied, so neither round has
  // a way to fly.
  open({"3", "3"});
  EXPECT_THAT(page->getRoute(), IsEmpty());
  const Vec2 hoopoe = page->getMascot()->getPosition();
  sort();
  game.wait(2.1f);
  EXPECT_EQ(page->getNstep(), 2);
  EXPECT_EQ(page->getMascot()->getPosition(), hoopoe) << "no flight";
  sort();
  EXPECT_TRUE(game.waitUntil([&] { return page->hasGameEnded(); }, 3));
}

TEST_F(HoopoeStrips, ARoundWithAnUnusableStripIsPassedOver) {
  // An empty file takes the place of the second strip of picture 1. The first round has three
  // strips and so cannot avoid that picture, while the four strips of the second come from picture
  // 2 or 3.
  game.addFixture("puzzle_upupa_puz1_2.png", "");
  open({"3,3", "4,4"});
  EXPECT_EQ(page->getNstep(), 2);
  EXPECT_THAT(strips().getPieces(), SizeIs(4));
  EXPECT_THAT(takeBadAssets(), Contains("puzzle_upupa_puz1_2.png"));
}

}  // namespace
}  // namespace fennimo
