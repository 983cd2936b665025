// The letters' writing games with a rescue: the police car that catches the thief, and the animal brought
// down from its tree.

#include <gmock/gmock.h>

#include "PLOVA/host/Localization.h"
#include "pages/abc/Scrivi3Page.h"
#include "pages/abc/Scrivi4Page.h"
#include "players/TracingPlayer.h"
#include "support/Game.h"

namespace fennimo {
namespace {

using namespace testing;
using Chain = LineePage::Chain;

constexpr float kHeight = 1000;  // of the screen: a tenth is 100, a fifth 200

// One input and its expected output: the strokes as chains of points, the full route in driving
// order, and the name that a failing case prints.
struct RouteCase {
  const char* name;
  std::vector<Chain> paths;
  std::vector<Vec2> route;
};

// Traced by hand, the first case ends its stroke at 100 with points 50 apart, so the 900 left to
// the door are filled at 150, 200 and on to 1000; the door itself then closes the route, which is
// why (1000, 0) stands there twice. In the second case the second stroke starts only 50 from the
// first one's start, so the first is dropped whole. Its last gap, 900 to 1000, is a tenth of the
// height and gets no filling.
TEST(PoliceCarRoute, FollowsTheStrokesToTheDoorAndFillsLongGaps) {
  const Vec2 door(1000, 0);
  const std::vector<RouteCase> cases = {
      {"a stroke, then a straight run to the door spaced as its last two points",
       {{{0, 0}, {50, 0}, {100, 0}}},
       {{0, 0},   {50, 0},  {100, 0}, {150, 0}, {200, 0},  {250, 0}, {300, 0}, {350, 0},
        {400, 0}, {450, 0}, {500, 0}, {550, 0}, {600, 0},  {650, 0}, {700, 0}, {750, 0},
        {800, 0}, {850, 0}, {900, 0}, {950, 0}, {1000, 0}, {1000, 0}}},
      {"a stroke written again from its start is left out",
       {{{0, 0}, {0, 300}}, {{50, 0}, {900, 0}}},
       {{50, 0}, {900, 0}, {1000, 0}}},
      {"a near gap is not filled", {{{800, 0}, {850, 0}, {900, 0}}}, {{800, 0}, {850, 0}, {900, 0}, door}},
      // The filling needs the spacing of the last two points.
      {"no filling after a single point", {{{0, 0}}}, {{0, 0}, door}},
      {"no filling after two points that are one", {{{0, 0}, {0, 0}}}, {{0, 0}, {0, 0}, door}},
  };
  // The comparison is by order and by count, so a doubled door or a missing fill point fails the
  // case.
  for (const RouteCase& c : cases)
    EXPECT_THAT(Scrivi3Page::planRoute(c.paths, door, kHeight), ElementsAreArray(c.route)) << c.name;
}

class PoliceCar : public Test {
 protected:
  // The letter is set before a test opens its page, as the page picks its strokes by it.
  PoliceCar() { game.letter = "O"; }

  /// Traces the letter at once and waits until the car has arrived.
  void traceAndWaitForTheArrest(Scrivi3Page& page) {
    while (!page.getTratti().empty()) traceChain(game, page);
    // The arrested thief turning fully opaque is the sign of arrival that all the police car tests
    // wait for. ASSERT_TRUE needs a function returning void, so the helper hands nothing back.
    ASSERT_TRUE(game.waitUntil([&] { return page.getArrestedThief()->getOpacity() == 255; }, 20));
  }

  Game game;
};

TEST_F(PoliceCar, DrivesTheThiefsRoadFacingItsWayAndArrestsItBesideTheRefuge) {
  // The route is copied before the tracing empties the strokes; its last point is the stopping
  // place expected at the end.
  auto& page = game.open<Scrivi3Page>("ABC", 3);
  const std::vector<Vec2> route = page.getCarRoute();
  ASSERT_GT(route.size(), 3u);
  EXPECT_EQ(page.getTratti().front().front(), page.getThief()->getPosition()) << "the thief sets off";
  game.wait(1.5f);
  ASSERT_TRUE(game.waitUntil([&] { return page.getPoint()->isVisible(); }));
  for (const auto& cloud : page.getClouds())
    EXPECT_EQ(cloud->getOpacity(), 0) << "puffs only as the car drives";

  while (!page.getTratti().empty()) traceChain(game, page);
  // From here the car is followed frame by frame, with lastX as the place where its heading was
  // last judged.
  float lastX = page.getCar()->getPositionX();
  int turnsSeen = 0;
  while (page.getArrestedThief()->getOpacity() != 255) {
    // Without this limit a car that never arrives would keep the loop running for ever.
    ASSERT_LT(game.seconds(), 60);
    game.step();
    const float x = page.getCar()->getPositionX();
    // Facing is judged only after 2% of the screen's height has been covered sideways, 20 on a
    // screen 1000 high. As lastX moves only then, slow driving adds up over frames, while an
    // almost vertical stretch is not judged at all.
    if (std::abs(x - lastX) > 0.02f * page.getScreenSize().height) {
      EXPECT_EQ(page.getCar()->isFlippedX(), x > lastX) << "the car faces its way";
      EXPECT_EQ(page.getMascot()->isMirrored(), x > lastX) << "and so does its driver";
      ++turnsSeen;
      lastX = x;
    }
  }
  // turnsSeen counts the judged stretches, not changes of direction. More than three shows that
  // the facing checks above really ran.
  EXPECT_GT(turnsSeen, 3);
  EXPECT_EQ(page.getCar()->getPosition(), route.back()) << "at the refuge's door";
  EXPECT_THAT(game.sounds.played(), IsSupersetOf({"accelerazione_macchina.mp3", "police.mp3"}));
  // The thief reaches its refuge a little after the arrest. The refuge is given as a share of the
  // background, 72% across and 14% up, and converted to world space to compare with the thief's
  // position.
  game.wait(0.6f);
  EXPECT_EQ(page.getThief()->getPosition(),
            page.getSfondo()->convertToWorldSpace(page.getSfondo()->getContentSize().at(0.72f, 0.14f)));
}

/// Traces the letter as fast as the page lets a finger go.
void traceQuickly(Game& game, const Scrivi3Page& page) {
  // The chain is copied because the page drops a stroke once it is written. Only every third point
  // is touched: with 8 points the finger goes down on 0 and moves to 3, 6 and 7, then 1 further
  // right before it lifts. Only the first stroke is traced, so the round must have just one.
  const Chain chain = page.getTratti().front();
  game.press(chain.front());
  for (std::size_t i = 3; i < chain.size(); i += 3) game.move(chain[i]);
  game.move(chain.back());
  game.move(chain.back() + Vec2(1, 0));
  game.release();
}

TEST_F(PoliceCar, TracedQuicklyDrivesFromWhereItIsAndArrestsTheThiefOnItsWayIn) {
  // Two rounds of one stroke: the second starts with no curtain to wait for.
  constexpr auto kTwoRounds = R"(<data><key id="3" img="Scrivi_3_bg.jpg" arrow="Scrivi_3_freccia.png"
    startPoint="Scrivi_3_punto.png"><percorsi>
      <percorso id="15" group="1" premio="Scrivi_1_finito15.png" continui="true">
        <tratto filePoints="Scrivi_3_punti6_1.png" fileTratt="Scrivi_3_tratto6.png"/></percorso>
      <percorso id="15" group="1" premio="Scrivi_1_finito15.png" continui="true">
        <tratto filePoints="Scrivi_3_punti6_1.png" fileTratt="Scrivi_3_tratto6.png"/></percorso>
    </percorsi><steps><step id="1" group="1"/><step id="2" group="1"/></steps></key></data>)";
  game.addFixture("lineeData_ABC.xml", kTwoRounds);
  auto& page = game.open<Scrivi3Page>("ABC", 3);
  // The first round is traced at the usual pace, so that the second starts with car and thief
  // still on their way back.
  traceAndWaitForTheArrest(page);
  ASSERT_TRUE(game.waitUntil([&] { return page.getNstep() == 2; }, 20));

  // Before the thief is in its refuge and the car out of its garage: their moves must not add up.
  traceQuickly(game, page);
  ASSERT_TRUE(page.getTratti().empty());
  ASSERT_TRUE(game.waitUntil([&] { return page.getArrestedThief()->getOpacity() == 255; }, 20));
  EXPECT_EQ(page.getCar()->getPosition(), page.getCarRoute().back());
  // Two moves running at once could spoil the size as well as the place, so both car and thief
  // must end at the background's own scale.
  EXPECT_FLOAT_EQ(page.getCar()->getScale(), page.getSfondo()->getScale());
  game.wait(0.6f);
  const Sprite& background = *page.getSfondo();
  EXPECT_EQ(page.getThief()->getPosition(),
            background.convertToWorldSpace(background.getContentSize().at(0.72f, 0.14f)));
  EXPECT_FLOAT_EQ(page.getThief()->getScale(), background.getScale());
}

TEST(AnimalInTheTree, SaysTheLetterAtEachDotAndBringsTheAnimalDownBeforeTheNextRound) {
  Game game;
  game.letter = "A";
  // The voice files carry the language in their names, so this choice is what makes the count of
  // LET_A_FON_it.mp3 below meaningful.
  setCurrentAudioLanguage("it");
  game.enter("ABC", 4);
  auto& page = *game.page<Scrivi4Page>();
  Sprite& trace = *page.getTrattImageList().front();
  // The two waits bracket the moment of showing: 2.3 s is just before it, 2.7 s just after.
  game.wait(2.3f);
  EXPECT_EQ(trace.getOpacity(), 0) << "the letter shows only after 2.4 s";
  game.wait(0.4f);
  EXPECT_EQ(trace.getOpacity(), 255);
  ASSERT_TRUE(game.waitForInput());

  std::size_t dots = 0;
  // The first point of a chain only starts it and says nothing, so a chain of 5 points gives 4
  // voices. The sum is taken now, since tracing empties the list.
  for (const Chain& chain : page.getTratti()) dots += chain.size() - 1;
  game.sounds.clear();
  while (!page.getTratti().empty()) traceChain(game, page);
  EXPECT_EQ(game.sounds.count("LET_A_FON_it.mp3"), static_cast<int>(dots));
  EXPECT_EQ(page.getSprPremio()->getOpacity(), 255);

  // At 2 s the fall is over but the round is still the first; the later wait brings the time to
  // 4.1 s, just past the change of round, when both animals must have swapped back.
  game.wait(2);
  EXPECT_EQ(page.getFallingAnimal()->getOpacity(), 255) << "it has let go";
  EXPECT_EQ(page.getAnimal()->getOpacity(), 0);
  EXPECT_THAT(game.sounds.played(), IsSupersetOf({"saltello_boing.mp3", "yuppy.mp3"}));
  EXPECT_EQ(page.getNstep(), 1);
  game.wait(2.1f);
  EXPECT_EQ(page.getNstep(), 2) << "4 s after the letter, whatever the phrases";
  EXPECT_EQ(page.getAnimal()->getOpacity(), 255) << "back in the tree";
  EXPECT_EQ(page.getFallingAnimal()->getOpacity(), 0);
}

}  // namespace
}  // namespace fennimo
