// The stray cat's aeroplane, which flies each written number, and the flight along a route that the tracing
// games share.

#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "pages/common/TracingEffects.h"
#include "pages/numbers/ScriviRandagioPage.h"
#include "players/TracingPlayer.h"

namespace fennimo {
namespace {

using namespace testing;

constexpr char kPlaneSound[] = "scrivi_randagio_aereo.mp3";

std::string path(int id, int number) {
  return fmt::format(R"(<percorso id="{0}" group="{0}" premio="scrivi_randagio_numero{1}.png">
    <tratto filePoints="scrivi_randagio_punti{2}_1.png" fileTratt="scrivi_randagio_tratto{2}.png"/></percorso>)",
                     id, number, number + 1);
}

/// The zero and the one, then zeros up to a seventh round, beyond the penguins that the page can show.
const std::string kZeroTwoAndBeyond =
    R"(<data><key id="3" img="scrivi_randagio_bg.jpg" arrow="scrivi_randagio_freccia.png"
    startPoint="scrivi_randagio_punto.png"><percorsi>)" +
    path(1, 0) + path(2, 1) + path(3, 0) + path(4, 0) + path(5, 0) + path(6, 0) + path(7, 0) +
    R"(</percorsi><steps><step id="1" group="1"/><step id="2" group="2"/><step id="3" group="3"/>
    <step id="4" group="4"/><step id="5" group="5"/><step id="6" group="6"/><step id="7" group="7"/></steps>
    </key></data>)";

int copiesPlaying(std::string_view file) {
  return std::ranges::count(Audio::instance().playing(), file, &Audio::Sound::file);
}

class CatAeroplane : public Test {
 protected:
  ScriviRandagioPage& enter() {
    game.addFixture("lineeData_Numbers.xml", kZeroTwoAndBeyond);
    game.enter("Numbers", 3);
    return *game.page<ScriviRandagioPage>();
  }

  /// The seconds of the round's flight along its number.
  float flightSeconds() const { return routeSeconds(page.getRoute(), 0.7f * page.getScreenSize().height); }

  /// Writes the number in a few frames, a move to every third point.
  void writeQuickly() {
    const LineePage::Chain chain = page.getTratti().front();
    game.press(chain.front());
    for (std::size_t i = 3; i < chain.size(); i += 3) game.move(chain[i]);
    game.move(chain.back());
    game.move(chain.back() + Vec2(1, 0));
    game.release();
  }

  /// Writes the number as soon as it is asked for, and waits for the aeroplane to fly it and leave.
  void writeAndFly() {
    ASSERT_TRUE(game.waitUntil([&] { return promptsATrace(page); }, 5));
    const float seconds = flightSeconds();
    traceChain(game, page);
    game.wait(1 + seconds + 0.05f);
  }

  Game game;
  ScriviRandagioPage& page = enter();
};

// A child may write the number before the aeroplane is home. Its arrival used to go on under the flight,
// bending it, and the flight's drone replaced the arrival's, which then droned on after the page had gone.
TEST_F(CatAeroplane, ANumberWrittenBeforeTheAeroplaneArrivesStopsItsArrivalAndItsDrone) {
  ASSERT_TRUE(game.waitUntil([&] { return promptsATrace(page); }, 2));
  ASSERT_TRUE(page.getAereo()->hasAction(ScriviRandagioPage::kArrivalTag));
  const std::vector<Vec2> route = page.getRoute();
  writeQuickly();
  ASSERT_TRUE(page.getTratti().empty());
  EXPECT_FALSE(page.getAereo()->hasAction(ScriviRandagioPage::kArrivalTag));
  EXPECT_EQ(copiesPlaying(kPlaneSound), 1);

  game.wait(0.5f + 1 / 60.f);
  EXPECT_EQ(page.getAereo()->getLocalZOrder(), 20);
  game.wait(flightSeconds());
  EXPECT_EQ(copiesPlaying(kPlaneSound), 0) << "silent as it leaves the number";
  game.wait(0.6f);
  // The arrival's move would have added to the flight's, which would then miss its end.
  const Size screen = page.getScreenSize();
  EXPECT_LT(distance(page.getAereo()->getPosition(), route.back() + flyOffMove(route, screen.width)), 0.5f);
  EXPECT_FALSE(Rect({}, screen).contains(page.getAereo()->getPosition())) << "off the screen";
  EXPECT_EQ(page.getAereo()->getLocalZOrder(), 2);
}

TEST_F(CatAeroplane, TheAeroplaneFacesTheWayItFliesAndTheCatKeepsToItsCockpit) {
  Sprite& plane = *page.getAereo();
  BruminoObject& cat = *page.getMascot();
  game.wait(2.1f);  // home
  const float step = 0.01f * page.getScreenSize().height;
  struct Move {
    float by;
    bool mirrored;
  };
  // Moves of less than 1 % of the height never turn it.
  for (const auto& [by, mirrored] : {Move{3, false}, Move{-1.5f, true}, Move{-0.8f, true}, Move{0.9f, true},
                                     Move{1.2f, false}, Move{0.5f, false}, Move{-0.5f, false}}) {
    plane.setPositionX(plane.getPositionX() + by * step);
    game.wait(0.02f);
    EXPECT_EQ(plane.isFlippedX(), mirrored) << by;
    EXPECT_EQ(cat.isMirrored(), !mirrored) << by;
    EXPECT_EQ(cat.getPosition(), pointInContent(plane, mirrored ? 0.45f : 0.55f, 0.98f)) << by;
  }
}

TEST_F(CatAeroplane, CloudsOfTheNumberPuffUpAlongItsFlightAndItsPenguinsAreCounted) {
  for (const auto& cloud : page.getNuvole())
    EXPECT_THAT(cloud->getFileName(), MatchesRegex("scrivi_randagio_nuvola_0_[12]\\.png"));
  EXPECT_EQ(std::ssize(page.getNuvole()), (std::ssize(page.getRoute()) + 2) / 3);
  EXPECT_THAT(page.getPinguini(), IsEmpty());
  writeAndFly();
  game.wait(1.05f);
  EXPECT_EQ(game.sounds.count("NUM_0_EUF_en"), 1) << "no penguins: the zero is cheered";

  game.wait(1.6f + 0.6f + 1.5f);
  ASSERT_EQ(page.getNstep(), 2);
  for (const auto& cloud : page.getNuvole())
    EXPECT_THAT(cloud->getFileName(), MatchesRegex("scrivi_randagio_nuvola_1_[12]\\.png"));
  ASSERT_THAT(page.getPinguini(), SizeIs(1));
  game.sounds.clear();
  writeAndFly();
  game.wait(1 + 0.6f + 1.05f);
  EXPECT_THAT(game.sounds.played(), Contains("NUM_1_EUF_en.mp3"));
  EXPECT_FLOAT_EQ(page.getPinguini().front()->getScale(), 1.3f);

  while (page.getNstep() < 7) {
    ASSERT_TRUE(game.waitUntil([&] { return promptsATrace(page); }, 10));
    if (page.getNstep() < 7) writeAndFly();
  }
  ASSERT_EQ(page.getNstep(), 7);
  EXPECT_THAT(page.getPinguini(), IsEmpty()) << "beyond the table, none";
  writeAndFly();
  game.wait(4);
  EXPECT_TRUE(page.hasGameEnded());
  EXPECT_EQ(page.getAereo()->getPosition(), page.getHome()) << "home at the end";
  EXPECT_EQ(copiesPlaying(kPlaneSound), 0);
}

TEST(RouteFlight, FliesToTheRouteAlongItAndOnAsFarAsAskedTheWayItsLastStretchGoes) {
  Game game;
  Node* flier = game.show(create<Node>());
  std::vector<std::string> events;
  const std::vector<Vec2> route{{100, 100}, {200, 100}, {200, 300}};
  flier->runAction(flightAlong({.route = route,
                                .seconds = 2,
                                .flyOff = 500,
                                .onRoute = [&] { events.push_back("on"); },
                                .offRoute = [&] { events.push_back("off"); },
                                .gone = [&] { events.push_back("gone"); }}));
  game.wait(0.55f);
  EXPECT_THAT(events, ElementsAre("on"));
  EXPECT_LT(distance(flier->getPosition(), route.front()), 10);
  game.wait(2);
  EXPECT_THAT(events, ElementsAre("on", "off"));
  game.wait(0.5f);
  EXPECT_THAT(events, ElementsAre("on", "off", "gone"));
  EXPECT_LT(distance(flier->getPosition(), Vec2(200, 800)), 0.01f) << "upwards";

  EXPECT_LT(distance(flyOffMove({{0, 0}, {-3, -3}}, 2), Vec2(-std::sqrt(2.f), -std::sqrt(2.f))), 1e-5f);
}

}  // namespace
}  // namespace fennimo
