/*
 * Plays two feeding games of the Restaurant world through simulated touches and checks how the
 * characters react. Each fixture opens its page on a fresh Game and silences the random idles, so
 * that a character changes state only for a reason the test gives. A test then picks something up,
 * carries it and releases it, letting game time run between the steps, and reads the outcome from
 * character states, from the page's object lists and from the step number. The refusals and the
 * late landings are tried in both games, since each has its own page class.
 */
#include <gmock/gmock.h>

#include "pages/restaurant/AssociationClientiPage.h"
#include "players/AssociationPlayer.h"
#include "players/MazePlayer.h"

namespace fennimo {
namespace {

using namespace testing;

/// Far enough from everything for a flight back to outlast the start of the next drag.
constexpr Vec2 kCorner{1270, 710};

// Polls while game time runs, so it also catches a state that is soon left again. False means the
// state did not come up within the limit of 3.
bool comesTo(Game& game, const BruminoObject& mascot, BruminoInput state) {
  return game.waitUntil([&] { return mascot.getState() == state; }, 3);
}

class Customers : public Test {
 protected:
  // With random idles on, a customer could change state between an action and its check.
  Customers() {
    for (const auto& seat : page.getAssObjectListB()) page.customerOf(*seat).setRandomIdleEnabled(false);
    game.wait(2);
  }

  // The index is a place in the current list, which shrinks when a dish is eaten, and at() throws
  // when it is out of range.
  AssociationObject& dish(int index) { return *page.getAssObjectListA().at(index); }
  AssociationObject& seat(int index) { return *page.getAssObjectListB().at(index); }
  BruminoObject& customer(int index) { return page.customerOf(seat(index)); }

  // Must stay above page, whose initializer calls it: members are built in the order of
  // declaration.
  Game game;
  AssociationClientiPage& page = game.open<AssociationClientiPage>("Restaurant", 5);
};

TEST_F(Customers, ADishWaitsUntilTheMouthIsOpen) {
  // The refusal keeps this customer busy, so the dish arrives before its mouth can open.
  customer(0).handleInput(INPUT_NO);
  ASSERT_TRUE(pickUp(game, page, dish(0)));
  carryTo(game, page, seat(0));
  game.release();
  ASSERT_TRUE(comesTo(game, customer(1), INPUT_MOUTH_BREATH));
  game.wait(0.3f);
  // Still two: a dish that has been dropped but not yet eaten stays in the list.
  EXPECT_THAT(page.getAssObjectListA(), SizeIs(2));

  ASSERT_TRUE(comesTo(game, customer(0), INPUT_CLOSE_MOUTH_CHEWING));
  EXPECT_THAT(page.getAssObjectListA(), SizeIs(1));
  // Read in the same frame in which the first customer starts to chew: the meal of one closes the
  // mouth of the other.
  EXPECT_EQ(customer(1).getState(), INPUT_CLOSE_MOUTH);
  EXPECT_TRUE(comesTo(game, customer(0), INPUT_CHEW_OK));
  EXPECT_TRUE(game.waitUntil([&] { return !seat(0).getParent(); }, 3));
  game.wait(1);
  EXPECT_EQ(page.getNstep(), 1) << "the other customer is still hungry";
}

TEST_F(Customers, TheWrongOneRefusesAndAllMouthsCloseAfterwards) {
  ASSERT_TRUE(pickUp(game, page, dish(0)));
  carryTo(game, page, seat(1));
  // The dish is still held here, so hovering over a seat is enough for a refusal, and the right
  // customer keeps its mouth open meanwhile.
  EXPECT_TRUE(comesTo(game, customer(1), INPUT_NO));
  EXPECT_EQ(customer(0).getState(), INPUT_MOUTH_BREATH);
  game.release();
  game.wait(2);
  EXPECT_TRUE(customer(0).isIdle() && customer(1).isIdle());
}

TEST_F(Customers, ADishThatLandsClosesNoMouthOnTheNextDrag) {
  ASSERT_TRUE(pickUp(game, page, dish(0)));
  game.move(kCorner);
  game.wait(0.5f);
  game.release();
  ASSERT_TRUE(pickUp(game, page, dish(1)));
  // Guards the premise: if the first dish had already landed, the rest would pass without testing
  // a landing during a drag.
  ASSERT_FALSE(page.canBeTaken(dish(0))) << "it should still be flying";
  game.wait(1);
  carryTo(game, page, seat(1));
  EXPECT_TRUE(comesTo(game, customer(1), INPUT_CHEW_OK));
}

TEST_F(Customers, TheDogComesUpToDanceWhenAllHaveLeft) {
  // Step 99 is out of this game's reach, so play goes on until the game ends, which the next line
  // confirms.
  playUntilStep(game, page, 99);
  ASSERT_TRUE(page.hasGameEnded());
  EXPECT_THAT(findAll<AssociationObject>(page), IsEmpty());
  ASSERT_TRUE(comesTo(game, *page.getMascot(), INPUT_DANCE2));
  game.wait(1);
  EXPECT_LT(distance(page.getMascot()->getPosition(), Vec2(1050, 750)), 0.01f);
}

// Only four shapes have customers. A seat of another gets a stand-in with no picture, which takes its dish
// all the same, so that the round can still end.
TEST(CustomersData, ASeatOfAShapeWithoutCustomersStillTakesItsDish) {
  Game game;
  game.addFixture("associationData_Restaurant.xml", R"(<data><key id="5" img="for_cli_bg.jpg">
      <objects type="A"><object id="1" file="for_cli_pizza_square.png" cat="1"/>
                        <object id="2" file="for_cli_pizza_circle.png" cat="9"/></objects>
      <objects type="B"><object id="1" file="for_cli_posto.png" cat="1" group="1"/>
                        <object id="2" file="for_cli_posto.png" cat="9" group="1"/></objects>
      <positions type="A"><position posX="520" posY="340"/><position posX="856" posY="340"/></positions>
      <positions type="B"><position posX="400" posY="850"/><position posX="816" posY="850"/></positions>
      <steps><step id="1" nslot="2" group="1"/></steps>
      </key></data>)");
  auto& page = game.open<AssociationClientiPage>("Restaurant", 5);
  // Both seats must be there, or the round could end without the seat of category 9 ever being
  // served.
  ASSERT_THAT(page.getAssObjectListB(), SizeIs(2));
  playUntilStep(game, page, 99);
  EXPECT_TRUE(page.hasGameEnded());
  EXPECT_THAT(page.getAssObjectListA(), IsEmpty());
}

/// On its second level, which has two characters.
class ColourMaze : public Test {
 protected:
  // Done here and not in a constructor because the ASSERT macros need a function that returns
  // void.
  void SetUp() override {
    ASSERT_TRUE(playUntilStep(game, page, 2));
    for (BruminoObject* character : page.getPersonaggiList()) character->setRandomIdleEnabled(false);
    ASSERT_TRUE(waitForBlocks(game, page));
  }

  /// The first food on the way of a character; null when it has eaten all.
  LabirintoObject* foodOf(int index) {
    for (const auto& food : page.getObjectsListA()) {
      if (page.targetOf(*food) == &bib(index)) return food;
    }
    // The prize test relies on this null to stop clearing blocks once nothing is left for the
    // character.
    return nullptr;
  }
  // Bibs and characters run in parallel: the same index gives a character and its own bib.
  LabirintoObject& bib(int index) { return *page.getObjectsListB().at(index); }
  BruminoObject& character(int index) { return *page.getPersonaggiList().at(index); }

  Game game;
  LabirintoPage& page = game.open<LabirintoPage>("Restaurant", 1);
};

TEST(ColourMazeStart, BuildsItsFirstLevelAsItOpens) {
  Game game;
  auto& page = game.open<LabirintoPage>("Restaurant", 1);
  EXPECT_EQ(page.getNstep(), 1);
  EXPECT_THAT(page.getObjectsListA(), Not(IsEmpty()));
  ASSERT_THAT(page.getPersonaggiList(), Not(IsEmpty()));
  for (const BruminoObject* character : page.getPersonaggiList()) EXPECT_EQ(character->getParent(), &page);
}

TEST_F(ColourMaze, FoodWaitsOnTheBibOfACharacterWhoIsBusy) {
  const std::size_t foods = page.getObjectsListA().size();
  // As with the customers, a refusal keeps the character busy while its food arrives.
  character(0).handleInput(INPUT_NO);
  clearBlock(game, page, *foodOf(0));
  game.wait(0.3f);
  ASSERT_TRUE(page.getcurrentObj());
  EXPECT_LT(distance(page.getcurrentObj()->getPosition(),
                     character(0).getSkeleton()->boneWorldPosition("BAVAGLIO")),
            5);

  // Drops the sounds made so far, so that the single crunch counted below belongs to this meal.
  game.sounds.clear();
  EXPECT_TRUE(comesTo(game, character(0), INPUT_CHEW_FAST));
  EXPECT_THAT(page.getObjectsListA(), SizeIs(foods - 1));
  EXPECT_EQ(game.sounds.count("crunch"), 1);
  EXPECT_TRUE(character(1).isIdle());
}

TEST_F(ColourMaze, TheWrongCharacterRefuses) {
  ASSERT_TRUE(pickUp(game, page, *foodOf(0)));
  game.move(bib(1).worldPosition());
  EXPECT_TRUE(comesTo(game, character(1), INPUT_NO));
  game.release();
  EXPECT_TRUE(comesTo(game, character(0), INPUT_CLOSE_MOUTH));
}

TEST_F(ColourMaze, FoodThatLandsClosesNoMouthOnTheNextDrag) {
  ASSERT_TRUE(pickUp(game, page, *foodOf(0)));
  game.move(kCorner);
  game.wait(0.5f);
  game.release();
  ASSERT_TRUE(pickUp(game, page, *foodOf(1)));
  ASSERT_FALSE(page.canBeTaken(*foodOf(0))) << "it should still be flying";
  game.wait(1);
  carryTo(game, page, bib(1));
  EXPECT_TRUE(comesTo(game, character(1), INPUT_CHEW_FAST));
}

TEST_F(ColourMaze, ACharacterAtItsPrizeIsNoLongerHungry) {
  // The condition also plays: it clears the next block only when no food is current, so one piece
  // is dealt with before another sets off. It holds once the character's eyes are disabled.
  ASSERT_TRUE(game.waitUntil([&] {
    if (foodOf(0) && !page.getcurrentObj()) clearBlock(game, page, *foodOf(0));
    return !character(0).getEyesEnabled();
  }));
  character(0).setRandomIdleEnabled(false);
  game.wait(4);
  ASSERT_TRUE(pickUp(game, page, *foodOf(1)));
  // Waiting for this mouth first proves that the page has reacted to the drag; only then does the
  // other character's idleness mean anything.
  EXPECT_TRUE(comesTo(game, character(1), INPUT_MOUTH_BREATH));
  EXPECT_TRUE(character(0).isIdle());
}

}  // namespace
}  // namespace fennimo
