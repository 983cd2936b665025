// The sabre-tooth's hunt, and the twins of pictures that its prey and the cheetah's bushes are named by.

#include <gmock/gmock.h>

#include "core/Layout.h"
#include "pages/common/TracingEffects.h"
#include "pages/dinosaurs/LineeSimilodontePage.h"
#include "players/TracingPlayer.h"

namespace fennimo {
namespace {

using namespace testing;

struct Twin {
  std::string file;
  std::size_t cut;
  std::optional<std::string> twin;
};

class TwinName : public TestWithParam<Twin> {};

TEST_P(TwinName, CutsTheEndingOffANameLongerThanItAndIsNoneOtherwise) {
  const Twin& twin = GetParam();
  EXPECT_EQ(twinName(twin.file, twin.cut, "b.png"), twin.twin);
}

INSTANTIATE_TEST_SUITE_P(Names, TwinName,
                         Values(Twin{"prey1a.png", 5, "prey1b.png"}, Twin{"xa.png", 5, "xb.png"},
                                Twin{"a.png", 5, std::nullopt}, Twin{"", 5, std::nullopt},
                                Twin{"tratto.png", 4, "trattob.png"}, Twin{".png", 4, std::nullopt}));

std::string hunt(int id, const std::string& prey) {
  return fmt::format(R"(<percorso id="{0}" group="{0}" premio="{1}">
    <tratto filePoints="Linee_similodonte_punti{0}_1.png" fileTratt="Linee_similodonte_tratto{0}.png"/>
    </percorso>)",
                     id, prey);
}

/// A first prey whose name is too short to give its awake twin, then a second one.
const std::string kShortNamedPrey =
    R"(<data><key id="4" img="Linee_similodonte_bg.jpg" arrow="Linee_similodonte_freccia.png"
    startPoint="Linee_similodonte_punto.png"><percorsi>)" +
    hunt(1, "a.png") + hunt(2, "Linee_similodonte_preda2a.png") +
    R"(</percorsi><steps><step id="1" group="1"/><step id="2" group="2"/></steps></key></data>)";

class SmilodonHunt : public Test {
 protected:
  LineeSimilodontePage& enter() {
    game.addFixture("lineeData_Dinosaurs.xml", kShortNamedPrey);
    game.enter("Dinosaurs", 4);
    return *game.page<LineeSimilodontePage>();
  }

  Game game;
  LineeSimilodontePage& page = enter();
};

// A prey picture named too short to cut used to be cut anyway; now it stays put, and the hunt goes on.
TEST_F(SmilodonHunt, APreyWithoutAnAwakeTwinStaysWhereTheWayEndsAndTheHuntGoesOn) {
  ASSERT_TRUE(game.waitUntil([&] { return promptsATrace(page); }, 5));
  Sprite* prey = page.getSprPremio();
  const Vec2 end = page.getTratti().back().back();
  const float seconds = routeSeconds(page.getRoute(), 0.7f * page.getScreenSize().height);
  traceChain(game, page);
  game.wait(seconds + 0.2f);
  EXPECT_EQ(prey->getOpacity(), 255);
  EXPECT_EQ(prey->getPosition(), end);
  EXPECT_TRUE(game.waitUntil([&] { return page.getSprPremio() != prey && promptsATrace(page); }, 4));
}

}  // namespace
}  // namespace fennimo
