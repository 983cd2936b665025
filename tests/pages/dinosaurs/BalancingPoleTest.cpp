// The parasaurolophus's balancing pole: the pole tips and levels, and each round offers a new target and
// new pieces, also when the data leaves little choice.

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <map>

#include "pages/dinosaurs/GamesParasauroPage.h"
#include "players/AssociationPlayer.h"
#include "support/Game.h"

namespace fennimo {
namespace {

using namespace testing;

// The data written by poleData repeats this number as its key id, so the two have to change
// together.
constexpr int kKey = 12;

// The category is the one of the target that the piece balances, 1 or 2 in the data below.
struct Piece {
  int id, category;
};

/// Two targets, the pieces, their places and three rounds of both targets.
std::string poleData(const std::vector<Piece>& pieces, int places) {
  std::string objects;
  // Counts the pieces of each category as they are written, because the picture's name holds the
  // piece's place within its category and not its id. The second piece of category 1, {12, 1},
  // becomes Game_equilibrista_obj01_2.png.
  std::map<int, int> perCategory;
  for (const auto& [id, category] : pieces) {
    objects += fmt::format(R"(<object id="{}" file="Game_equilibrista_obj0{}_{}.png" cat="{}"/>)", id,
                           category, ++perCategory[category], category);
  }
  std::string positions;
  // Places stand 260 apart from 700 on, so two of them are at 700 and 960.
  for (int i = 0; i < places; ++i)
    positions += fmt::format(R"(<position posX="{}" posY="215"/>)", 700 + 260 * i);
  return fmt::format(R"(<data><key id="12" img="Game_equilibrista_bg.jpg">
      <objects type="A">{}</objects>
      <objects type="B"><object id="1" file="Game_equilibrista_peso01.png" cat="1"/>
                        <object id="2" file="Game_equilibrista_peso02.png" cat="2"/></objects>
      <positions type="A">{}</positions>
      <positions type="B"><position posX="60" posY="22"/><position posX="60" posY="22"/></positions>
      <steps><step id="1" nslot="2" getAll="true"/><step id="2" nslot="2" getAll="true"/>
             <step id="3" nslot="2" getAll="true"/></steps></key></data>)",
                     objects, positions);
}

class BalancingPole : public Test {
 protected:
  GamesParasauroPage& open() {
    game.enter("Dinosaurs", kKey);
    auto* page = game.page<GamesParasauroPage>();
    // A reference has to be returned, and gtest's ASSERT macros work just in functions that return
    // void, so a page of the wrong type stops the run here.
    if (!page) std::abort();
    page->getMascot()->setRandomIdleEnabled(false);
    return *page;
  }

  Game game;
};

TEST_F(BalancingPole, TipsForTheFruitAndLevelsWhenTheRightPieceBalancesIt) {
  auto& page = open();
  EXPECT_THAT(game.host.screens(), ElementsAre("GamesParasauro Dinosaurs"));
  ASSERT_TRUE(waitForRightPair(game, page));
  // The target's fruit lands last.
  game.wait(0.3f);
  EXPECT_FLOAT_EQ(page.getPoleSprite()->getRotation(), 10);
  EXPECT_EQ(game.sounds.count("terremoto.mp3"), 1);
  // The reference keeps the node valid through the levelling, when its height is compared with the
  // one noted here.
  const RefPtr<Node> hanging = page.getPole()->getChildByTag(GamesParasauroPage::kHangingTag);
  ASSERT_TRUE(hanging);
  const float sunk = hanging->getPositionY();
  EXPECT_THAT(page.getAssObjectListA(), SizeIs(page.getAssObjectListB().size()));
  for (const auto& b : page.getAssObjectListB()) {
    EXPECT_EQ(b->getParent() == page.getPole(), b == page.getTarget()) << "only the target is on the pole";
  }

  // A wrong piece is held over the target without being dropped. Once it is released, the test
  // waits until a right pair can be found again before it goes on, as the round has to survive the
  // mistake.
  const Pair wrong = waitForWrongPair(game, page);
  ASSERT_TRUE(wrong);
  ASSERT_EQ(wrong.target, page.getTarget());
  ASSERT_TRUE(pickUp(game, page, *wrong.object));
  carryTo(game, page, *wrong.target);
  game.wait(0.6f);
  EXPECT_EQ(page.getMascot()->getState(), INPUT_NO);
  game.release();
  EXPECT_TRUE(game.waitUntil([&] { return bool(findRightPair(page)); }));

  dragOneToItsTarget(game, page);
  EXPECT_THAT(page.getAssObjectListA(), IsEmpty()) << "the others can no longer be taken";
  game.wait(0.5f);
  EXPECT_FLOAT_EQ(page.getPoleSprite()->getRotation(), 0);
  // What hangs on the pole rises by one and a half pole heights while the pole turns from 10
  // degrees back to 0.
  EXPECT_FLOAT_EQ(hanging->getPositionY(), sunk + 1.5f * page.getPole()->getContentSize().height);
  EXPECT_TRUE(game.waitUntil([&] { return page.getNstep() == 2; }));
  game.wait(0.1f);
  EXPECT_EQ(game.sounds.count("terremoto.mp3"), 2) << "the opening's, and the second round's";
}

// One set of sparse data, with what each round can still offer under it.
struct Scarcity {
  const char* name;
  std::vector<Piece> pieces;
  int places;
  /// Whether a round offers none of the pieces of the round before.
  bool newPieces;
  // Exact number expected in every round, limited by the places: two places show 2 pieces, a
  // single one shows 1.
  std::size_t piecesARound;
};

class ScarceData : public BalancingPole, public WithParamInterface<Scarcity> {};

// A category's first piece is the same at every draw, so a piece shown in the round before must not be drawn
// for ever; too few places offer fewer distractors.
TEST_P(ScarceData, StillGivesEveryRoundANewTargetAndPiecesThatEnd) {
  const Scarcity& data = GetParam();
  // The data has to be replaced before the page is opened, which is when the page takes its rounds
  // from it.
  game.addFixture("associationData_Dinosaurs.xml", poleData(data.pieces, data.places));
  auto& page = open();
  // No target has this id, so the first round passes the comparison. With two targets, the later
  // rounds then have to alternate, as in 1, 2, 1.
  int lastTarget = -1;
  std::vector<int> lastPieces;
  for (int step = 1; step <= 3; ++step) {
    ASSERT_EQ(page.getNstep(), step);
    ASSERT_TRUE(page.getTarget());
    EXPECT_NE(page.getTarget()->getIdObj(), lastTarget);
    const std::vector<int> pieces = page.getShownPieceIds();
    EXPECT_THAT(pieces, SizeIs(data.piecesARound));
    if (data.newPieces) {
      for (int id : pieces) EXPECT_THAT(lastPieces, Not(Contains(id))) << "round " << step;
    }
    lastTarget = page.getTarget()->getIdObj();
    lastPieces = pieces;
    // The third round is the last, so step 4 is never reached and a false result is accepted
    // there. The reported end is checked after the loop instead.
    ASSERT_TRUE(playUntilStep(game, page, step + 1) || step == 3);
  }
  EXPECT_TRUE(game.hasReportedEnd());
}

// With two pieces a colour, pieces 11 and 21 can give way to 12 and 22 in the next round. With one
// a colour, both places need the same two pieces every time, so the check for new ones is off. A
// single place has room for the fitting piece and no distractor.
INSTANTIATE_TEST_SUITE_P(
    , ScarceData,
    Values(Scarcity{"TwoPiecesAColour", {{11, 1}, {12, 1}, {21, 2}, {22, 2}}, 2, true, 2},
           Scarcity{"OnePieceAColour", {{11, 1}, {21, 2}}, 2, false, 2},
           Scarcity{"OnePlace", {{11, 1}, {12, 1}, {21, 2}, {22, 2}}, 1, true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fennimo
