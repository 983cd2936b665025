/*
 * Plays the page through a simulated game, moving its clock by hand and reading back sounds,
 * positions and mascot states. A test opens the page, lets playUntilStep finish the rounds it does
 * not need, and then drags fruit itself by picking up, carrying and releasing. The half of the
 * window in which a basket or fruit belongs decides which mascot answers, the lower or the upper.
 * Sound counts run from the start of a game and not of a round, so expected values include what
 * earlier rounds played. The last test brings its own data instead of the sample rounds.
 */
#include "pages/jungle/OrdinamentoScappaPage.h"

#include <gmock/gmock.h>

#include <set>
#include <tuple>

#include "engine/scene/Director.h"

#include "players/AssociationPlayer.h"

namespace fennimo {
namespace {

using namespace testing;

// The fixture at the end of this file carries the same number as its key id, so the two must
// change together.
constexpr int kKey = 8;
/// The rounds of the sample data: four of the eight baskets, the panda's four, then all eight.
constexpr int kPandasRound = 2, kBothRound = 3;

bool isCheering(const BruminoObject& mascot) {
  // Four states count as a cheer, so a check holds whichever of them the mascot is in.
  return std::set{INPUT_HAPPY1, INPUT_HAPPY2, INPUT_HAPPY3, INPUT_WINK}.contains(mascot.getState());
}

// The comparison is strict: in a window 1000 high, y = 500 is not above and y = 501 is. The test
// of the middle line expects the same split from the page.
bool isAbove(const AssociationObject& object) { return object.finalWorldPos().y > winSize().height / 2; }

class OrdinamentoScappa : public Test {
 protected:
  // The page belongs to the game, so the reference is good only while that page stays open.
  OrdinamentoScappaPage& open() {
    auto& page = game.open<OrdinamentoScappaPage>("Jungle", kKey);
    calm(page);
    return page;
  }

  /// Keeps the mascots from pulling faces, which would hide a cheer or a shake of the head.
  static void calm(const OrdinamentoScappaPage& page) {
    page.getLowerMascot()->setRandomIdleEnabled(false);
    page.getUpperMascot()->setRandomIdleEnabled(false);
  }

  /// Puts back a fruit of the half asked for; fails when the round has none left.
  void putBack(OrdinamentoScappaPage& page, bool above) {
    // Declared outside the lambda because the poll fills it in and the steps below use the pair
    // that was accepted last.
    Pair pair;
    ASSERT_TRUE(game.waitUntil([&] {
      // The pair is tested before its target is read, since an empty pair has no target to ask for
      // its half. A pair of the other half is turned down and the search runs again at the next
      // poll.
      return bool(pair = findRightPair(page)) && isAbove(*pair.target) == above;
    })) << "no fruit is left for the "
        << (above ? "koala" : "panda");
    // A failed ASSERT leaves only this helper, not the test that called it. That is why callers
    // wrap putBack in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(pickUp(game, page, *pair.object));
    carryTo(game, page, *pair.target);
    game.release();
    calm(page);
  }

  // Adds up three files, so one bleat counts as one whichever of them was played.
  int bleats() const {
    return game.sounds.count("pecora1.mp3") + game.sounds.count("pecora2.mp3") +
           game.sounds.count("pecora3.mp3");
  }

  Game game;
};

TEST_F(OrdinamentoScappa, TheFirstRoundsFruitJumpsOutOfItsBasketsAndComesBackToItsSpots) {
  game.enter("Jungle", kKey);
  ASSERT_TRUE(game.page<OrdinamentoScappaPage>());
  auto& page = *game.page<OrdinamentoScappaPage>();
  EXPECT_THAT(game.host.screens(), ElementsAre("OrdinamentoScappa Jungle"));
  ASSERT_EQ(page.getNstep(), 1);
  // A copy of the list, so that fruits[i] and spots[i] stay matched through the whole test.
  const AssociationObjects fruits = page.getAssObjectListA();
  ASSERT_THAT(fruits, SizeIs(4));
  // Read before the clock is moved on, as these are the places the fruit must return to at the
  // end.
  std::vector<Vec2> spots;
  for (const auto& fruit : fruits) spots.push_back(fruit->getPosition());
  // With 0 or 4 fruit in the lower half, the later check that the panda's go first would prove
  // nothing, so both extremes are ruled out.
  const auto panda = std::ranges::count_if(fruits, [](const auto& fruit) { return !isAbove(*fruit); });
  ASSERT_THAT(panda, AllOf(Gt(0), Lt(4))) << "the round should have fruit of both halves";

  // From here the waits add up to 1.3, 1.8, 2.6, 3.5 and 5.2 seconds: in the baskets, the panda's
  // fruit jumping, all jumped, all out of sight, all back. Changing one wait shifts every check
  // after it.
  game.wait(1.3f);
  for (const auto& fruit : fruits) {
    EXPECT_EQ(fruit->getScale(), 1);
    EXPECT_LT(distance(fruit->getPosition(), fruit->getFinalPos()), 0.1f) << "it shows its basket";
    EXPECT_FALSE(AssociationPage::canBeTaken(*fruit));
  }
  EXPECT_EQ(game.sounds.count("boing.mp3"), 0);
  game.wait(0.5f);
  EXPECT_EQ(game.sounds.count("boing.mp3"), panda) << "the panda's fruit goes first";
  game.wait(0.8f);
  EXPECT_EQ(game.sounds.count("boing.mp3"), 4);
  game.wait(0.9f);
  // The top edge of the box must be below the window's bottom, so no part of a fruit may still
  // show.
  for (const auto& fruit : fruits) EXPECT_LT(fruit->getWorldBoundingBox().maxY(), 0) << "out of sight";

  game.wait(1.7f);
  for (std::size_t i = 0; i < fruits.size(); ++i) {
    EXPECT_LT(distance(fruits[i]->getPosition(), spots[i]), 0.1f);
    EXPECT_TRUE(AssociationPage::canBeTaken(*fruits[i]));
  }
  // The escape takes the place of the usual start, and of its sounds.
  EXPECT_EQ(game.sounds.count("slide_whistle_up.mp3"), 0);
  EXPECT_EQ(bleats(), 0);
}

TEST_F(OrdinamentoScappa, LaterRoundsShowEachFruitInItsHiddenBasketBeforeItRunsOff) {
  auto& page = open();
  // playUntilStep returns true once the wanted round is reached, so a game that ended early stops
  // the test here.
  ASSERT_TRUE(playUntilStep(game, page, kPandasRound));
  for (const auto& basket : page.getAssObjectListB()) EXPECT_FALSE(basket->isVisible());
  game.wait(1.5f);
  for (const auto& fruit : page.getAssObjectListA()) {
    EXPECT_LT(distance(fruit->getPosition(), fruit->getFinalPos()), 0.1f);
    EXPECT_FALSE(isAbove(*fruit)) << "the second round is the panda's";
  }
  // This is 4.3 seconds after the round was reached, by when the fruit has run off and come on
  // stage in the usual way.
  game.wait(2.8f);
  // The first round plays neither whistle nor bleat, so the single one of each belongs to this
  // round.
  EXPECT_EQ(game.sounds.count("slide_whistle_up.mp3"), 1);
  EXPECT_EQ(bleats(), 1);
  EXPECT_EQ(game.sounds.count("boing.mp3"), 4) << "only the first round's fruit escaped with a boing";
  EXPECT_TRUE(findRightPair(page));
}

TEST_F(OrdinamentoScappa, EachMascotCheersAtTheFourthFruitPutBackInItsHalf) {
  auto& page = open();
  ASSERT_TRUE(playUntilStep(game, page, kPandasRound));
  // The count goes 1, 2, 3 and then, at the fourth fruit, back to 0 together with the cheer.
  for (int i = 1; i <= 3; ++i) {
    ASSERT_NO_FATAL_FAILURE(putBack(page, false));
    EXPECT_EQ(page.getLowerMatches(), i);
  }
  // Gives a cheer that came too early, at the third fruit, time to show.
  game.wait(1);
  EXPECT_FALSE(isCheering(*page.getLowerMascot()));
  ASSERT_NO_FATAL_FAILURE(putBack(page, false));
  EXPECT_EQ(page.getLowerMatches(), 0);
  EXPECT_TRUE(isCheering(*page.getLowerMascot()));
  EXPECT_FALSE(isCheering(*page.getUpperMascot()));

  // In the round of both halves the counts start again and keep apart.
  ASSERT_TRUE(playUntilStep(game, page, kBothRound));
  EXPECT_EQ(page.getLowerMatches(), 0);
  game.wait(1.5f);
  // A cheer left over from the round before would otherwise be taken for one of this round.
  ASSERT_TRUE(
      game.waitUntil([&] { return page.getLowerMascot()->isIdle() && page.getUpperMascot()->isIdle(); }));
  // The counts run upper 1, lower 1, upper 2, upper 3, lower 2. A single count for both halves
  // would reach four at the fourth drop and set off a cheer, which the checks below would notice.
  for (bool above : {true, false, true, true, false}) ASSERT_NO_FATAL_FAILURE(putBack(page, above));
  EXPECT_EQ(page.getUpperMatches(), 3);
  EXPECT_EQ(page.getLowerMatches(), 2);
  game.wait(1);
  EXPECT_FALSE(isCheering(*page.getUpperMascot()));
  ASSERT_NO_FATAL_FAILURE(putBack(page, true));
  EXPECT_EQ(page.getUpperMatches(), 0);
  EXPECT_TRUE(isCheering(*page.getUpperMascot()));
  EXPECT_FALSE(isCheering(*page.getLowerMascot()));
}

TEST_F(OrdinamentoScappa, AWrongBasketIsAnsweredByTheMascotOfTheFruitsOwnHalf) {
  auto& page = open();
  ASSERT_TRUE(playUntilStep(game, page, kBothRound));
  game.wait(4);
  calm(page);
  // The same mistake in both directions, so a page that always blamed the same mascot would fail
  // one of the two.
  for (bool above : {false, true}) {
    SCOPED_TRACE(above ? "a koala's fruit over the panda's basket"
                       : "a panda's fruit over the koala's basket");
    Pair pair;
    // Both halves are checked because a wrong basket in the fruit's own half would not tell
    // whether fruit or basket picks the mascot.
    ASSERT_TRUE(game.waitUntil([&] {
      return bool(pair = findWrongPair(page)) && isAbove(*pair.object) == above &&
             isAbove(*pair.target) != above;
    }));
    ASSERT_TRUE(
        game.waitUntil([&] { return page.getLowerMascot()->isIdle() && page.getUpperMascot()->isIdle(); }));
    ASSERT_TRUE(pickUp(game, page, *pair.object));
    carryTo(game, page, *pair.target);
    // The answer comes from holding the fruit over the basket, so the states are read before the
    // release.
    game.wait(0.6f);
    BruminoObject* own = above ? page.getUpperMascot() : page.getLowerMascot();
    BruminoObject* other = above ? page.getLowerMascot() : page.getUpperMascot();
    EXPECT_EQ(own->getState(), INPUT_NO);
    EXPECT_NE(other->getState(), INPUT_NO);
    game.release();
    game.wait(1);
  }
  EXPECT_EQ(page.getLowerMatches() + page.getUpperMatches(), 0);
}

TEST_F(OrdinamentoScappa, AFruitOnTheMiddleLineIsThePandasAndOneAPixelAboveTheKoalas) {
  auto& page = open();
  ASSERT_TRUE(playUntilStep(game, page, kBothRound));
  game.wait(4);
  // In the usual window the background's scale is such that the line's point maps back exactly.
  const Vec2 middle = page.getSfondo()->convertToNodeSpace(page.getscreenMiddle());
  // The boundary is compared exactly, so a rounding error in the conversion would put the fruit on
  // the other side. This stops the test before it could pass or fail by accident.
  ASSERT_EQ(page.getSfondo()->convertToWorldSpace(middle).y, page.getscreenMiddle().y);
  // One pixel of the window in the background's own units: at a scale of 0.5 it is 2 units.
  const float pixel = 1 / page.getSfondo()->getScale();
  // The expected counts are running totals: the fruit on the line gives 1 and 0, and the one a
  // pixel higher leaves the lower count at 1 and raises the upper to 1.
  for (const auto& [place, lower, upper] :
       {std::tuple{middle, 1, 0}, std::tuple{middle + Vec2{0, pixel}, 1, 1}}) {
    const Pair pair = waitForRightPair(game, page);
    ASSERT_TRUE(pair);
    // Fruit and basket get the same place, so the result does not depend on which of the two the
    // page looks at.
    pair.object->setFinalPos(place);
    pair.target->setFinalPos(place);
    ASSERT_TRUE(pickUp(game, page, *pair.object));
    carryTo(game, page, *pair.target);
    game.release();
    EXPECT_EQ(page.getLowerMatches(), lower);
    EXPECT_EQ(page.getUpperMatches(), upper);
  }
}

TEST_F(OrdinamentoScappa, EndsWithBothMascotsDancingAndNoRoundLeft) {
  auto& page = open();
  // No round 99 is ever reached, so the call plays all rounds and returns false at the end of the
  // game.
  ASSERT_FALSE(playUntilStep(game, page, 99));
  ASSERT_TRUE(page.hasGameEnded());
  game.wait(1.1f);
  EXPECT_THAT(findAll<AssociationObject>(page), IsEmpty());
  EXPECT_TRUE(game.waitUntil([&] {
    return page.getLowerMascot()->getState() == INPUT_DANCE2 &&
           page.getUpperMascot()->getState() == INPUT_DANCE2;
  }));
}

// A round with more fruit than baskets pairs them by their order, as far as both go. A fruit left without a
// basket of its own would never come on stage, and the round would never end.
TEST(OrdinamentoScappaData, AFruitWithoutABasketOfItsOwnStillComesOnStage) {
  Game game;
  // The only basket takes both categories, so both fruits can be put away and the single round can
  // end.
  game.addFixture("associationData_Jungle.xml", R"(<data><key id="8" img="Ord_sca_bg.jpg">
      <objects type="A"><object id="1" file="Ord_sca_frutto_banana.png" cat="1"/>
                        <object id="2" file="Ord_sca_frutto_grapes.png" cat="2"/></objects>
      <objects type="B"><object id="1" file="Ord_sca_cesto1.png" cat="1,2"/></objects>
      <positions type="A"><position posX="500" posY="600"/><position posX="1500" posY="600"/></positions>
      <positions type="B"><position posX="1000" posY="300"/></positions>
      <steps><step id="1" nslot="1" oneToOne="true"/></steps>
      </key></data>)");
  auto& page = game.open<OrdinamentoScappaPage>("Jungle", kKey);
  ASSERT_THAT(page.getAssObjectListA(), SizeIs(2));
  ASSERT_THAT(page.getAssObjectListB(), SizeIs(1));
  // Pairing by order gives the basket to index 0, so index 1 is left over. This refers into the
  // page's own list and is read only before the round is played on.
  const auto& leftOver = page.getAssObjectListA()[1];
  game.wait(5.5f);
  EXPECT_TRUE(leftOver->getParent());
  // Either spot is accepted, since the test does not rely on which fruit gets which.
  EXPECT_THAT(leftOver->getPosition(), AnyOf(Vec2(500, 600), Vec2(1500, 600)));
  EXPECT_EQ(leftOver->getScale(), 1);
  playUntilStep(game, page, 2);
  EXPECT_TRUE(page.hasGameEnded());
}

}  // namespace
}  // namespace fennimo
