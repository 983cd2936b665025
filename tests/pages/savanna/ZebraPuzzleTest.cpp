// The zebra's wooden puzzle: the pieces that fall out at the start, later rounds, the zebra's hop, and data
// with fewer hollows than pieces or a piece without a wooden twin.

#include "pages/savanna/PuzzleZebraPage.h"

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "players/AssociationPlayer.h"
#include "support/Game.h"

namespace fennimo {
namespace {

using namespace testing;

// Equals the key id in kShortOfHollows, so the usual data and the fixture are entered in the same
// way.
constexpr int kKey = 4;
constexpr float kMargin = 0.05f;

// Tells twins by the end of their file name and keeps the order in which findAll meets them. The
// first test relies on that order, since it compares twin j with piece j and hollow j.
std::vector<Sprite*> woodenTwins(const PuzzleZebraPage& page) {
  std::vector<Sprite*> twins;
  for (Sprite* sprite : findAll<Sprite>(*page.getSfondo())) {
    if (sprite->getFileName().ends_with("_legno.png")) twins.push_back(sprite);
  }
  return twins;
}

class ZebraPuzzle : public Test {
 protected:
  // Aborts if the page is of another type, since a reference cannot report failure. The mascot's
  // random idles are off so that chance movements do not mix into the checks.
  PuzzleZebraPage& enter() {
    game.enter("Savana", kKey);
    auto* page = game.page<PuzzleZebraPage>();
    if (!page) std::abort();
    page->getMascot()->setRandomIdleEnabled(false);
    return *page;
  }

  Game game;
};

TEST_F(ZebraPuzzle, TheEarthquakeShakesEachWoodenPieceOutOfTheHollowOfItsPlace) {
  auto& page = enter();
  const double start = game.seconds();
  // Waits until a moment counted from `start`, not for a span, so the rounding of one wait to
  // whole frames does not add to the next. After at(0.5), at(0.75) waits about 0.25 s. Moments
  // must be given in rising order, or the wait would be negative.
  const auto at = [&](float seconds) { game.wait(float(start + seconds - game.seconds())); };
  EXPECT_THAT(game.host.screens(), ElementsAre("PuzzleZebra Savana"));
  const AssociationObjects pieces = page.getAssObjectListA(), hollows = page.getAssObjectListB();
  ASSERT_THAT(pieces, SizeIs(Ge(2)));
  ASSERT_EQ(pieces.size(), hollows.size());
  const std::vector<Sprite*> twins = woodenTwins(page);
  ASSERT_EQ(twins.size(), pieces.size());
  for (std::size_t j = 0; j < twins.size(); ++j) {
    EXPECT_EQ(twins[j]->getFileName(), derivedName(pieces[j]->getFileName(), "_legno.png"));
    EXPECT_EQ(twins[j]->getPosition(), hollows[j]->getFinalPos()) << "in the hollow of its place";
    EXPECT_EQ(twins[j]->getLocalZOrder(), 1) << "over the hollows";
  }

  at(0.5f);
  for (const auto& hollow : hollows) EXPECT_GT(hollow->getScale(), 0) << "the first hollows grow at once";
  at(0.8f - kMargin);
  EXPECT_EQ(game.sounds.count("terremoto.mp3"), 0);
  at(0.8f + kMargin);
  EXPECT_EQ(game.sounds.count("terremoto.mp3"), 1);
  at(1 + kMargin);
  EXPECT_GT(page.getScale(), 1);
  at(1.4f - kMargin);
  for (std::size_t j = 0; j < twins.size(); ++j)
    EXPECT_EQ(twins[j]->getPosition(), hollows[j]->getFinalPos());
  at(1.9f - kMargin);
  for (const auto& piece : pieces) EXPECT_LT(piece->getWorldBoundingBox().maxY(), 0) << "below the picture";
  at(2.5f - kMargin);
  EXPECT_EQ(game.sounds.count("slide_whistle_up.mp3"), 0);
  at(2.5f + kMargin);
  EXPECT_EQ(game.sounds.count("slide_whistle_up.mp3"), 1);
  at(2.7f + kMargin);
  // The fall ends exactly half a picture height below the lower edge; for a height of 800 that
  // would be -400.
  for (Sprite* twin : twins)
    EXPECT_EQ(twin->getPositionY(), -0.5f * page.getSfondo()->getContentSize().height);
  at(3.3f);
  EXPECT_TRUE(findRightPair(page)) << "every piece is up";

  // The twins lie below the picture for good; no round brings others.
  ASSERT_TRUE(playUntilStep(game, page, 2));
  game.wait(3);
  // Pointers are compared, so twins made anew under the same names would fail too.
  EXPECT_EQ(woodenTwins(page), twins);
  for (Sprite* twin : twins) EXPECT_NE(twin->getParent(), nullptr);
}

TEST_F(ZebraPuzzle, LaterHollowsGrowInOnceTheOldRoundHasShrunkAway) {
  auto& page = enter();
  // Copied before the round changes, because the page's lists hold the next round's objects
  // afterwards.
  Nodes firstRound(page.getAssObjectListB().begin(), page.getAssObjectListB().end());
  firstRound.insert(firstRound.end(), page.getAssObjectListA().begin(), page.getAssObjectListA().end());
  ASSERT_TRUE(playUntilStep(game, page, 2));
  const AssociationObjects hollows = page.getAssObjectListB();
  // The three waits reach 1.05, 1.95 and 2.05 s after the step: old objects gone, new hollows
  // still at scale 0, then growing.
  game.wait(1 + kMargin);
  for (const auto& node : firstRound) EXPECT_EQ(node->getParent(), nullptr);
  game.wait(1 - 2 * kMargin);
  for (const auto& hollow : hollows) EXPECT_EQ(hollow->getScale(), 0);
  game.wait(2 * kMargin);
  for (const auto& hollow : hollows) EXPECT_GT(hollow->getScale(), 0);
}

TEST_F(ZebraPuzzle, TheZebraHopsAlongItsRidgeAtTheEnd) {
  auto& page = enter();
  BruminoObject& zebra = *page.getMascot();
  const float y = zebra.getPositionY();
  // No step 99 is reached, so playing on runs to the end and gives false; the next check tells
  // that end from a game that got stuck.
  ASSERT_FALSE(playUntilStep(game, page, 99));
  ASSERT_TRUE(page.hasGameEnded());
  game.wait(1.8f);
  EXPECT_THAT(zebra.getPosition(), Eq(Vec2(0.72f * page.getSfondo()->getContentSize().width, y)));
}

/// A first round of three pieces and two hollows, one piece without a wooden twin.
constexpr const char* kShortOfHollows = R"(<data><key id="4" img="Puzzle_zebra_bg.jpg">
    <objects type="A"><object id="1" file="Puzzle_zebra_pezzo_lion.png" cat="1"/>
                      <object id="2" file="Puzzle_zebra_incavo_giraffe.png" cat="2"/>
                      <object id="3" file="Puzzle_zebra_pezzo_monkey.png" cat="3"/></objects>
    <objects type="B"><object id="1" file="Puzzle_zebra_incavo_lion.png" cat="1"/>
                      <object id="2" file="Puzzle_zebra_incavo_monkey.png" cat="2,3"/></objects>
    <positions type="A"><position posX="500" posY="165"/><position posX="900" posY="165"/>
                        <position posX="1300" posY="165"/></positions>
    <positions type="B"><position posX="700" posY="470"/><position posX="1100" posY="470"/></positions>
    <steps><step id="1" nslot="2" oneToOne="true" random="false"/></steps>
    </key></data>)";

TEST(ZebraPuzzleData, PiecesBeyondTheHollowsAreLeftOutAndAMissingTwinIsSkipped) {
  Game game;
  game.addFixture("associationData_Savana.xml", kShortOfHollows);
  game.enter("Savana", kKey);
  auto& page = *game.page<PuzzleZebraPage>();
  ASSERT_THAT(page.getAssObjectListB(), SizeIs(2));
  ASSERT_THAT(page.getAssObjectListA(), SizeIs(2)) << "the third piece had no hollow of its own";
  // The second hollow takes categories 2 and 3, so the giraffe has a place there even without the
  // monkey, and the round can be solved.
  const RefPtr<AssociationObject> second = page.getAssObjectListA()[1];
  EXPECT_EQ(second->getFileName(), "Puzzle_zebra_incavo_giraffe.png");
  // The second piece has no twin, so only the first falls out.
  const std::vector<Sprite*> twins = woodenTwins(page);
  ASSERT_THAT(twins, SizeIs(1));
  EXPECT_EQ(twins[0]->getPosition(), page.getAssObjectListB()[0]->getFinalPos());
  EXPECT_THAT(takeBadAssets(), IsEmpty());

  // The data has one step, so step 2 is not reached and the call plays to the end.
  playUntilStep(game, page, 2);
  EXPECT_TRUE(page.hasGameEnded()) << "the two pieces left end the round";
}

}  // namespace
}  // namespace fennimo
