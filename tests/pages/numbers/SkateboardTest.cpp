// The seagull's skateboard: the volume bar, the rides and the numbers that drop in.

#include <gmock/gmock.h>

#include <regex>

#include "PLOVA/controls/PLOVA_Button.h"
#include "PLOVA/controls/PLOVA_SkeletonNode.h"
#include "PLOVA/controls/PLOVA_TouchObject.h"
#include "players/Playthrough.h"
#include "players/SkateboardPlayer.h"

namespace fennimo {
namespace {

using namespace testing;

// Holds one game per test and a pointer to its page. The page is null until open() has run, so the
// other helpers may be called only after it.
class Skateboard : public Test {
 protected:
  /// Opens the game with one round for each of `counters`, and waits for the first number.
  void open(const std::vector<std::string>& counters) {
    // Step ids count from 1, as getNstep() does: the counters "2,2" and "3,3" become steps 1 and
    // 2.
    std::string steps;
    for (std::size_t i = 0; i < counters.size(); ++i)
      steps += fmt::format(R"(<step id="{}" counter="{}"/>)", i + 1, counters[i]);
    game.addFixture("counterData_Numbers.xml",
                    R"(<data><key id="15" img="cont_gabb_bg.jpg"><steps>)" + steps + "</steps></key></data>");
    page = &game.open<ContaGabbianoPage>("Numbers", 15);
    waitForPlay();
  }
  // A failed ASSERT leaves only this helper, and the calling test runs on with its next line.
  void waitForPlay() {
    ASSERT_TRUE(game.waitUntil([&] { return page->isPlayAllowed(); }, 10));
  }

  /// The numbers that have dropped in and are still there.
  std::vector<std::string> numbersShown() const {
    std::vector<std::string> shown;
    for (auto* object : findAll<PLOVA_TouchObject>(*page->getSfondo())) {
      // The whole name has to match, so cont_gabb_bg.jpg and cont_gabb_btn_play.png do not pass
      // for numbers.
      if (std::regex_match(object->getFileName(), std::regex("cont_gabb_[0-9]+\\.png")))
        shown.push_back(object->getFileName());
    }
    return shown;
  }
  /// Lights `level` segments with a tap and plays.
  void ride(int level) {
    // Levels count from 1 at the first segment. Level 0 leaves the bar untouched, so the ride is
    // played with whatever is lit already, which is nothing only in a fresh round.
    if (level > 0) game.tap(segmentPoint(*page, level));
    game.tap(playPoint(*page));
  }
  std::string_view gabbiano() const { return page->getGabbiano()->getSkeleton()->currentAnimation(0); }
  // Counts what can be seen, apart from getLevel(): during the hint segments are lit although the
  // level is 0.
  int litSegments() const {
    return static_cast<int>(
        std::ranges::count_if(page->getSegments(), [](auto& s) { return s->isVisible(); }));
  }

  Game game;
  ContaGabbianoPage* page = nullptr;
};

TEST_F(Skateboard, EachRoundRemovesTheNumberOfTheRoundBefore) {
  open({"2,2", "3,3", "4,4", "5,5"});
  EXPECT_THAT(game.host.screens(), ElementsAre("ContaGabbiano Numbers"));
  for (int round = 1; round <= 4; ++round) {
    ASSERT_EQ(page->getNstep(), round);
    EXPECT_THAT(numbersShown(), ElementsAre(fmt::format("cont_gabb_{}.png", round + 1))) << "round " << round;
    // Has to be checked before the ride, because letting go of the bar says the chosen level with
    // a sound of the same name.
    EXPECT_EQ(game.sounds.count(fmt::format("NUM_{}_en", round + 1)), 1);
    ride(round + 1);
    // After the last round play is not allowed again, so the end of the game has to stop the wait
    // too.
    ASSERT_TRUE(game.waitUntil([&] { return page->isPlayAllowed() || page->hasGameEnded(); }, 12));
    EXPECT_EQ(game.sounds.count(fmt::format("NUM_{}_EUF", round + 1)), 1);
  }
  EXPECT_TRUE(page->hasGameEnded());
}

TEST_F(Skateboard, TheCursorLightsOneSegmentAMoveAndTheReleaseSaysTheLevel) {
  open({"5,5"});
  game.press(segmentPoint(*page, 2));
  EXPECT_EQ(page->getLevel(), 2);
  for (int level : {3, 4}) {
    game.move(segmentPoint(*page, 9));
    EXPECT_EQ(page->getLevel(), level) << "one segment a move, however far the finger goes";
  }
  EXPECT_EQ(litSegments(), 4);
  // The cursor stands at the right edge of the last lit segment, here the fourth, which has index
  // 3.
  EXPECT_FLOAT_EQ(page->getCursor()->getPositionX(), page->getSegments()[3]->getBoundingBox().maxX());
  game.release();
  EXPECT_EQ(game.sounds.count("NUM_4_en"), 1);
  // Two sounds in all after a press, two moves and a release: as many as the moves that lit a
  // segment.
  EXPECT_EQ(game.sounds.count("tap2_fase2"), 2);

  // The touch begins off the panel and only then moves over the bar; where it began decides, so
  // the level stays at 4.
  game.press(page->getScreenSize().at(0.5f, 0.9f));
  game.move(segmentPoint(*page, 9));
  game.release();
  EXPECT_EQ(page->getLevel(), 4) << "a touch above the panel is not the bar's";

  game.press(segmentPoint(*page, 1) + Vec2(-0.05f * page->getScreenSize().width, 0));
  // At one segment a move, level 4 is down to 0 after four moves at most. The remaining ones show
  // that it stops there, and the growing offset makes each move go to a new point.
  for (int i = 0; i < 6; ++i) game.move(segmentPoint(*page, 1) - Vec2(60 + i, 0));
  EXPECT_EQ(page->getLevel(), 0);
  EXPECT_EQ(litSegments(), 0);
  game.release();
  EXPECT_EQ(game.sounds.count("NUM_0_en"), 1);
}

TEST_F(Skateboard, AWrongRideBringsTheSeagullBackWithItsLevelAndARightOneEndsTheRound) {
  open({"4,4"});
  ride(0);
  game.tap(playPoint(*page));
  const PLOVA_SkeletonNode& seagull = *page->getGabbiano();
  // The skeleton's box is in the seagull's own coordinates and is read at the moment of the tap,
  // so the point follows the seagull while it rides.
  game.tap(seagull.convertToWorldSpace(seagull.getSkeleton()->getBoundingBox().middle()));
  EXPECT_EQ(game.sounds.count("slide_whistle_up"), 1) << "one ride at a time";
  ASSERT_TRUE(game.waitUntil([&] { return gabbiano().starts_with("skateboard_less"); }, 3)) << "0 is too few";
  waitForPlay();
  EXPECT_EQ(gabbiano(), "idle_breath");

  // Six against a target of four is too many, so another animation plays than for 0.
  ride(6);
  ASSERT_TRUE(game.waitUntil([&] { return gabbiano() == "skateboard_over1"; }, 3));
  EXPECT_EQ(game.sounds.count("skateboard_over"), 1);
  waitForPlay();
  EXPECT_EQ(page->getLevel(), 6) << "a wrong ride keeps the level";

  // A tap sets the level at once, here from 6 down to 4, unlike a move, which changes it by one
  // segment.
  game.tap(segmentPoint(*page, 4));
  game.tap(seagull.convertToWorldSpace(seagull.getSkeleton()->getBoundingBox().middle()));
  // The third whistle belongs to this ride; ride(0) and ride(6) made the first two.
  EXPECT_EQ(game.sounds.count("slide_whistle_up"), 3) << "the seagull starts a ride too";
  ASSERT_TRUE(game.waitUntil([&] { return gabbiano() == "skateboard_happy"; }, 5));
  EXPECT_EQ(game.sounds.count("NUM_4_EUF"), 1);
  EXPECT_TRUE(game.waitUntil([&] { return page->hasGameEnded(); }, 8));
  EXPECT_THAT(std::string(gabbiano()), StartsWith("skateboard_balletto_"));
}

TEST_F(Skateboard, TheHintRunsTheCursorOnlyWhileNothingIsLitAndHoldsOffTheFinger) {
  open({"5,5"});
  ASSERT_TRUE(game.waitUntil([&] { return page->getCursor()->getNumberOfRunningActions() > 0; }, 5));
  game.wait(0.9f);
  EXPECT_GT(litSegments(), 0) << "the hint lights the bar as it goes";
  // Pressed while the hint is still running: the bar must take neither a level nor a spoken number
  // from it.
  game.press(segmentPoint(*page, 3));
  game.release();
  EXPECT_EQ(page->getLevel(), 0);
  EXPECT_EQ(game.sounds.count("NUM_0"), 0) << "the touch was not the bar's";

  ASSERT_TRUE(game.waitUntil([&] { return page->getCursor()->getNumberOfRunningActions() == 0; }, 3));
  EXPECT_EQ(litSegments(), 0);
  EXPECT_FLOAT_EQ(page->getCursor()->getPositionX(), page->getSegments()[0]->getBoundingBox().minX());
  game.tap(segmentPoint(*page, 1));
  // Passes only after the full 25 seconds without a hint, five times the limit within which the
  // first one had to come.
  EXPECT_FALSE(game.waitUntil([&] { return page->getCursor()->getNumberOfRunningActions() > 0; }, 25));
}

/// Whether the whole of `node`'s box lies in the window.
bool inWindow(const Node& node, Size window) {
  const Rect box = node.getWorldBoundingBox();
  return box.minX() >= 0 && box.minY() >= 0 && box.maxX() <= window.width && box.maxY() <= window.height;
}

// Makes its own Game in the test body, because the window's size has to be given when the game is
// constructed.
class SkateboardWindow : public TestWithParam<Size> {};

// On a window wider than the background, the bar and the play button used to lie below the window.
TEST_P(SkateboardWindow, TheBarThePlayButtonAndTheSeagullLieInTheWindowAndARideIsPlayedThere) {
  const Size window = GetParam();
  Game game({.size = window});
  auto& page = game.open<ContaGabbianoPage>("Numbers", 15);
  ASSERT_TRUE(game.waitUntil([&] { return page.isPlayAllowed(); }, 10));

  for (const auto& segment : page.getSegments()) EXPECT_TRUE(inWindow(*segment, window));
  EXPECT_TRUE(inWindow(*page.getPlayButton(), window));
  const PLOVA_SkeletonNode& seagull = *page.getGabbiano();
  const Rect body = seagull.getSkeleton()->getBoundingBox();
  // Measured at 95% of the box's height, so the topmost twentieth may stick out: a box 200 high
  // standing at 0 is measured at 190.
  EXPECT_LE(seagull.convertToWorldSpace(body.size.at(0, 0.95f) + body.origin).y, window.height)
      << "the seagull keeps its head";
  // Where the background reaches the window's foot, the panel stands on the background's.
  const float foot = page.getSfondo()->convertToWorldSpace({0, 0}).y;
  // A negative foot means that the background runs on below the window. The panel then stands at
  // the background's y for the window's lower edge: with a foot of -100 at scale 1, that is 100.
  EXPECT_FLOAT_EQ(page.getPanel()->getPositionY(),
                  foot < 0 ? page.getSfondo()->convertToNodeSpace({0, 0}).y : 0);

  const int round = page.getNstep();
  game.tap(segmentPoint(page, page.getTarget()));
  game.tap(playPoint(page));
  EXPECT_TRUE(game.waitUntil([&] { return page.getNstep() > round || page.hasGameEnded(); }, 15));
  EXPECT_EQ(game.touchesOutsideWindow(), 0);
}

// The shapes run from 4:3 through 16:9 to about 2.37:1, so both narrow and very wide windows are
// covered.
INSTANTIATE_TEST_SUITE_P(Windows, SkateboardWindow,
                         Values(Size{1024, 768}, Size{1280, 720}, Size{1560, 720}, Size{2560, 1080}),
                         [](const auto& info) {
                           return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

TEST(SkateboardWithoutItsPlayButton, IsPlayedToItsEndByTappingTheSeagull) {
  Game game;
  // The text stands in for the button's image and has to be in place before the page opens. The
  // seagull is then what is left to start a ride with.
  game.addFixture("cont_gabb_btn_play.png", "no picture");
  game.open<ContaGabbianoPage>("Numbers", 15);
  EXPECT_EQ(playToTheNextPage(game), "");
}

}  // namespace
}  // namespace fennimo
