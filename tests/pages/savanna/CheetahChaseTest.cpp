// The cheetah's chase after the gazelle along a way of dots.

#include <gmock/gmock.h>

#include "pages/savanna/LineeGhepardoPage.h"
#include "players/TracingPlayer.h"

namespace fennimo {
namespace {

using namespace testing;

/// One way of two dots: a start and a goal, with nothing between.
const std::string kStraightDash =
    R"(<data><key id="10" img="Linee_ghepardo_bg.jpg" arrow="Linee_ghepardo_freccia.png"
    startPoint="Linee_ghepardo_punto.png"><percorsi><percorso id="4" group="1" premio="Linee_ghepardo_meta.png">
    <tratto filePoints="Linee_ghepardo_punti4_1.png" fileTratt="Linee_ghepardo_tratto4.png"/></percorso>
    </percorsi><steps><step id="1" group="1"/></steps></key></data>)";

TEST(CheetahChase, AWayOfTwoDotsHasOnlyItsStartMarkedAndTheCheetahHidesUntilItLands) {
  Game game;
  game.addFixture("lineeData_Savana.xml", kStraightDash);
  game.enter("Savana", 10);
  auto& page = *game.page<LineeGhepardoPage>();
  ASSERT_EQ(page.getTratti().front().size(), 2u);
  ASSERT_EQ(page.getMarkers().size(), 1u);
  EXPECT_EQ(page.getMarkers().front()->getFileName(), "Linee_ghepardo_cespuglio_inizio.png");

  ASSERT_TRUE(game.waitUntil([&] { return promptsATrace(page); }, 5));
  const Vec2 goal = page.getSprPremio()->getPosition();
  traceChain(game, page);
  BruminoObject& cheetah = *page.getMascot();
  ASSERT_NE(page.getChildByTag(LineeGhepardoPage::kRunnerTag), nullptr);
  // It halts one dot short of the goal for two seconds, hidden all the while.
  game.wait(1.5f);
  EXPECT_EQ(cheetah.getOpacity(), 0);
  ASSERT_TRUE(game.waitUntil([&] { return !page.getChildByTag(LineeGhepardoPage::kRunnerTag); }, 6));
  EXPECT_EQ(cheetah.getOpacity(), 255);
  EXPECT_LT(distance(cheetah.getPosition(), goal), 0.11f * page.getScreenSize().height);
}

}  // namespace
}  // namespace fennimo
