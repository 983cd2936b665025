// The penguin's burning windows: the number of the fires written, then each fire put out by a tap.

#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "pages/numbers/ScriviPinguinoPage.h"
#include "players/TracingPlayer.h"

namespace fennimo {
namespace {

using namespace testing;

/// The 6, then the 10, which is written in three strokes.
constexpr char kSixThenTen[] = R"(<data><key id="11" img="scrivi_pinguino_bg.jpg"
    arrow="scrivi_pinguino_freccia.png" startPoint="scrivi_pinguino_punto.png"><percorsi>
  <percorso id="1" group="1" premio="scrivi_pinguino_numero6.png">
    <tratto filePoints="scrivi_pinguino_punti1_1.png" fileTratt="scrivi_pinguino_tratto1.png"/></percorso>
  <percorso id="5" group="2" premio="scrivi_pinguino_numero10.png" continui="false">
    <tratto filePoints="scrivi_pinguino_punti5_1.png" fileTratt="scrivi_pinguino_tratto5.png"/>
    <tratto filePoints="scrivi_pinguino_punti5_2.png" fileTratt="scrivi_pinguino_tratto5.png"/>
    <tratto filePoints="scrivi_pinguino_punti5_3.png" fileTratt="scrivi_pinguino_tratto5.png"/></percorso>
  </percorsi><steps><step id="1" group="1"/><step id="2" group="2"/></steps></key></data>)";

// One page per test, entered by the fixture itself, so a test body begins with round 1 already on
// screen and its number still unwritten.
class BurningWindows : public Test {
 protected:
  ScriviPinguinoPage& enter() {
    game.addFixture("lineeData_Numbers.xml", kSixThenTen);
    game.enter("Numbers", 11);
    return *game.page<ScriviPinguinoPage>();
  }

  void writeTheNumber() {
    // An ASSERT in a helper leaves only the helper, not the test that called it. The loop ends
    // when the last stroke has left getTratti(): one trace for the 6, three for the 10.
    ASSERT_TRUE(game.waitUntil([&] { return promptsATrace(page); }, 5));
    while (!page.getTratti().empty()) traceChain(game, page);
  }

  /// Writes the number and waits for the sign to fly it: then the hero penguin is there.
  void writeAndWaitForTheFires() {
    writeTheNumber();
    // Fire mode begins only after the sign has flown the number, hence the far longer limit than
    // for the prompt.
    ASSERT_TRUE(game.waitUntil([&] { return page.isFireMode(); }, 30));
  }

  /// Where a child would tap a fire: in its flames, above its foot.
  static Vec2 flamesOf(const Node& fire) {
    const Rect box = fire.getBoundingBox();
    // In a box 100 high this is 40 above the bottom edge, well clear of the foot that the fire
    // stands on.
    return {box.middle().x, box.minY() + 0.4f * box.size.height};
  }

  void putOutEveryFire() {
    // The last one out clears the list.
    const auto fires = page.getFires();
    for (const auto& fire : fires) {
      // Fires break out one after another, and a tap on one that is not yet enabled does not
      // count, so each is awaited before its tap.
      ASSERT_TRUE(game.waitUntil([&] { return fire->getEnabled(); }, 5));
      game.tap(flamesOf(*fire));
    }
  }

  std::vector<std::string> numbersSaid() const {
    std::vector<std::string> said;
    // Keeps the order of playing and drops splashes and other sounds, so that ElementsAre can
    // compare the whole count at once.
    for (const std::string& file : game.sounds.played()) {
      if (file.starts_with("NUM_")) said.push_back(file);
    }
    return said;
  }

  Game game;
  // Members are initialised in the order of their declaration, so `game` has to stay above this
  // line: enter() already uses it.
  ScriviPinguinoPage& page = enter();
};

// Round k has k + 5 fires: 6 in round 1 here, and 7 at the end, once getNstep() is 2.
TEST_F(BurningWindows, TheRoundHasKPlusFiveFiresItsVoiceSaysSoAndEachFirePutOutIsCounted) {
  ASSERT_THAT(page.getFires(), SizeIs(6));
  game.wait(1.4f);
  EXPECT_THAT(numbersSaid(), ElementsAre("NUM_6_en.mp3"));
  EXPECT_EQ(std::ranges::count_if(page.getFires(), [](const auto& fire) { return fire->getEnabled(); }), 2)
      << "two windows burn";
  const Vec2 penguin = page.getPenguin()->getPosition();
  // The penguin stands at one of three places, given in the coordinates of the windows' node and
  // so converted before they are compared with its own position.
  EXPECT_THAT(penguin.x, AnyOf(FloatEq(page.getWindows()->convertToWorldSpace({110, 0}).x),
                               FloatEq(page.getWindows()->convertToWorldSpace({368, 0}).x),
                               FloatEq(page.getWindows()->convertToWorldSpace({630, 0}).x)));
  EXPECT_EQ(page.getFires()[2]->getPositionX(), penguin.x) << "the third window fire is under the penguin";

  writeTheNumber();
  game.tap(flamesOf(*page.getFires()[0]));
  EXPECT_EQ(game.sounds.count("splash"), 0) << "while the sign flies, taps are the tracing's";
  // The count stands at the round's 6 before fire mode, and at 0 once that mode has begun and no
  // fire is out yet.
  EXPECT_EQ(page.getFiresOut(), 6);

  ASSERT_TRUE(game.waitUntil([&] { return page.isFireMode(); }, 30));
  // Without this the voice that announced the round's 6 would head the list below.
  game.sounds.clear();
  putOutEveryFire();
  EXPECT_THAT(numbersSaid(), ElementsAre("NUM_1_en.mp3", "NUM_2_en.mp3", "NUM_3_en.mp3", "NUM_4_en.mp3",
                                         "NUM_5_en.mp3", "NUM_6_EUF_en.mp3"));
  EXPECT_EQ(game.sounds.count("splash"), 6);
  // The last fire out also ends the crackle: the sound gives up its id, and the page no longer
  // runs the looping action.
  EXPECT_EQ(page.getFireSound().getId(), -1);
  EXPECT_FALSE(page.hasAction(LoopSound::kActionTag));

  game.wait(3.3f);
  ASSERT_EQ(page.getNstep(), 2);
  EXPECT_THAT(page.getFires(), SizeIs(7));
}

// A fire that has not broken out yet has no size, and a tap on its very foot used to put it out.
TEST_F(BurningWindows, OnlyALitFireGoesOut) {
  writeAndWaitForTheFires();
  // When fire mode begins the last fire in the list is still unlit, which gives the test its
  // moment to tap too early.
  PLOVA_TouchObject& last = *page.getFires().back();
  ASSERT_FALSE(last.getEnabled());
  game.tap(last.getPosition());
  EXPECT_EQ(page.getFiresOut(), 0);
  EXPECT_EQ(game.sounds.count("NUM_1"), 0);
  ASSERT_TRUE(game.waitUntil([&] { return last.getEnabled(); }, 1));
  game.tap(flamesOf(last));
  EXPECT_EQ(page.getFiresOut(), 1);
  EXPECT_FALSE(last.getEnabled());
}

TEST_F(BurningWindows, OneTapOnOverlappingFiresPutsOutAllOfThemEachCounted) {
  writeAndWaitForTheFires();
  const auto& fires = page.getFires();
  for (const auto& fire : fires) ASSERT_TRUE(game.waitUntil([&] { return fire->getEnabled(); }, 5));
  // Both fires are lit by now, so standing on one spot they are both under the next tap.
  fires[4]->setPosition(fires[3]->getPosition());
  game.sounds.clear();
  game.tap(fires[3]->getPosition() + Vec2(0, 5));
  EXPECT_EQ(page.getFiresOut(), 2);
  EXPECT_THAT(numbersSaid(), ElementsAre("NUM_1_en.mp3", "NUM_2_en.mp3"));
  // The splash belongs to the tap, while the count and its voice belong to each fire.
  EXPECT_EQ(game.sounds.count("splash"), 1);
}

TEST_F(BurningWindows, TheLastNumbersSecondPartIsFlownUpsideDownAndItsLastFireEndsTheGame) {
  writeAndWaitForTheFires();
  putOutEveryFire();
  ASSERT_TRUE(game.waitUntil([&] { return page.getNstep() == 2; }, 5));
  // A copy, taken while round 2 is fresh, to compare with the sign's route after the number has
  // been written.
  const std::vector<Vec2> route = page.getRoute();
  writeAndWaitForTheFires();

  const float height = page.getScreenSize().height;
  // Finds the first two neighbouring points more than 0.3 of the screen's height apart, which is
  // the jump from the 1 to the 0. `far` is the last point of the 1, so `turn` is the index of the
  // first point of the 0.
  const auto far =
      std::ranges::adjacent_find(route, [&](Vec2 a, Vec2 b) { return distance(a, b) > 0.3f * height; });
  ASSERT_NE(far, route.end()) << "the 1 and the 0 lie apart";
  const std::size_t turn = far - route.begin() + 1;
  ASSERT_THAT(page.getSosRoute(), SizeIs(route.size()));
  for (std::size_t i = 0; i < route.size(); ++i) {
    // Points before the turn are flown as written; later ones are mirrored top to bottom. With a
    // height of 1000 and the image at y 100, a point at y 300 is flown at 600.
    const float y = i < turn ? route[i].y : height - route[i].y - page.getTrattImagePosition().y;
    EXPECT_EQ(page.getSosRoute()[i], Vec2(route[i].x, y)) << i;
  }

  putOutEveryFire();
  EXPECT_FALSE(page.hasGameEnded());
  // The end follows the last fire by about a second, not at once.
  game.wait(1.05f);
  EXPECT_TRUE(page.hasGameEnded());
  EXPECT_TRUE(game.waitUntil([&] { return game.hasReportedEnd() && !game.page<ScriviPinguinoPage>(); }, 30));
}

TEST(BurningWindowsWithoutFire, EndForNoRoundCouldLeadOn) {
  Game game;
  // An empty file in place of the first fire picture: the game then reports its end within
  // seconds, and the picture is listed among the bad assets.
  game.addFixture("scrivi_pinguino_fuoco_1.png", "");
  game.addFixture("lineeData_Numbers.xml", kSixThenTen);
  game.enter("Numbers", 11);
  EXPECT_TRUE(game.waitUntil([&] { return game.hasReportedEnd(); }, 5));
  EXPECT_THAT(takeBadAssets(), Contains("scrivi_pinguino_fuoco_1.png"));
}

}  // namespace
}  // namespace fennimo
