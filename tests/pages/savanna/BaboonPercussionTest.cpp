// The baboon's percussion: what a touch sounds, the stage left standing at the end and taking touches under
// the balloons, and rounds whose pieces and instruments are not as many.

#include <gmock/gmock.h>

#include "pages/savanna/MusicaBabbuinoPage.h"
#include "players/AssociationPlayer.h"
#include "support/Game.h"

namespace fennimo {
namespace {

using namespace testing;

constexpr int kKey = 15;

Vec2 middleOf(const Node& node) { return node.convertToWorldSpace(node.getContentSize().middle()); }

/// Drags pieces home until the game has ended; false if it does not.
bool playToTheEnd(Game& game, MusicaBabbuinoPage& page) {
  return game.waitUntil(
      [&] {
        dragOneToItsTarget(game, page);
        return page.hasGameEnded();
      },
      120);
}

TEST(BaboonPercussion, EveryThingSoundsWhenTouchedAlsoUnderTheBalloonsAndTheLastStageStays) {
  Game game;
  auto& page = game.open<MusicaBabbuinoPage>("Savana", kKey);
  page.getMascot()->setRandomIdleEnabled(false);
  const Pair pair = waitForRightPair(game, page);
  ASSERT_TRUE(pair);
  ASSERT_TRUE(game.waitUntil([&] {
    return std::ranges::all_of(page.getAssObjectListA(),
                               [](const auto& piece) { return ActivityPage::canBeTaken(*piece); });
  }));
  game.sounds.clear();
  game.tap(middleOf(*pair.object));
  game.tap(middleOf(*pair.target));
  EXPECT_THAT(game.sounds.played(),
              ElementsAre(MusicaBabbuinoPage::percussionSound(pair.object->getIdObj()),
                          MusicaBabbuinoPage::percussionSound(pair.target->getIdObj())));

  ASSERT_TRUE(playToTheEnd(game, page));
  game.wait(3);
  ASSERT_EQ(page.getNstep(), MusicaBabbuinoPage::kLastStep + 1);
  ASSERT_THAT(page.getPlacedPieces(), Not(IsEmpty()));
  for (const auto& piece : page.getPlacedPieces()) EXPECT_NE(piece->getParent(), nullptr);
  // The pieces have gone, and what stays on the stage is the last round's instruments.
  const auto instruments = findAll<AssociationObject>(*page.getSfondo());
  ASSERT_EQ(instruments.size(), page.getPlacedPieces().size());
  const RefPtr<AssociationObject> instrument = instruments.front();

  game.sounds.clear();
  game.tap(middleOf(*instrument));
  EXPECT_EQ(game.sounds.count(MusicaBabbuinoPage::percussionSound(instrument->getIdObj())), 1);
}

struct Uneven {
  const char* pieces;   // the A objects
  const char* targets;  // the B objects
  const char* round;    // the step's attributes
  std::size_t piecesInRound, instrumentsInRound;
};

// A target brings a piece for each of its categories; a round that brings every piece of the key may have
// fewer pieces than targets.
const Uneven kUneven[] = {
    {R"(<object id="1" file="Musica_babbuino_animale01.png" cat="1"/>
        <object id="2" file="Musica_babbuino_animale02.png" cat="2"/>
        <object id="3" file="Musica_babbuino_animale03.png" cat="3"/>)",
     R"(<object id="1" file="Musica_babbuino_strumento01.png" cat="1,3"/>
        <object id="2" file="Musica_babbuino_strumento02.png" cat="2"/>)",
     R"(nslot="2" oneToOne="1")", 3, 2},
    {R"(<object id="1" file="Musica_babbuino_animale01.png" cat="1"/>)",
     R"(<object id="1" file="Musica_babbuino_strumento01.png" cat="1"/>
        <object id="2" file="Musica_babbuino_strumento02.png" cat="2"/>)",
     R"(nslot="2" getAll="1")", 1, 2},
};

class BaboonUnevenRound : public TestWithParam<Uneven> {};

TEST_P(BaboonUnevenRound, ShowsEveryPieceAndEndsOnceEachIsHome) {
  Game game;
  const Uneven& round = GetParam();
  game.addFixture("associationData_Savana.xml",
                  fmt::format(R"(<data><key id="15" img="Musica_babbuino_bg.jpg">
    <objects type="A">{}</objects>
    <objects type="B">{}</objects>
    <positions type="A"><position posX="700" posY="805"/><position posX="980" posY="805"/>
      <position posX="1260" posY="805"/></positions>
    <positions type="B"><position posX="820" posY="340"/><position posX="1400" posY="340"/></positions>
    <steps><step id="1" {}/></steps>
  </key></data>)",
                              round.pieces, round.targets, round.round));
  auto& page = game.open<MusicaBabbuinoPage>("Savana", kKey);
  ASSERT_TRUE(game.waitUntil([&] { return !page.getAssObjectListA().empty(); }));
  ASSERT_EQ(page.getAssObjectListA().size(), round.piecesInRound);
  ASSERT_EQ(page.getAssObjectListB().size(), round.instrumentsInRound);
  for (const auto& piece : page.getAssObjectListA()) EXPECT_NE(piece->getParent(), nullptr);
  EXPECT_TRUE(playToTheEnd(game, page));
}

INSTANTIATE_TEST_SUITE_P(Rounds, BaboonUnevenRound, ValuesIn(kUneven),
                         [](const auto& info) { return info.index == 0 ? "MorePieces" : "MoreInstruments"; });

}  // namespace
}  // namespace fennimo
