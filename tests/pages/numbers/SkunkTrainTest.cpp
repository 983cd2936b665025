// The skunk's little train, and through it the shared train with its turning wheels.

#include <gmock/gmock.h>

#include <glm/geometric.hpp>

#include "pages/common/Train.h"
#include "pages/numbers/AssociationPuzzolaPage.h"
#include "players/AssociationPlayer.h"

namespace fennimo {
namespace {

using namespace testing;

/// Numbers 2 and 3, and a fifth number that has no wagon place of its own, all brought from one point to two
/// places far apart. `steps` are the rounds' numbers of targets.
std::string trainData(const std::vector<int>& steps) {
  // Both lists hold the same three numbers, and `cat` pairs an object of list A with its target in
  // list B. The text stops inside the steps element, which the code below fills and closes.
  std::string data = R"(<data><key id="4" img="ord_puzzola_bg.jpg">
    <objects type="A"><object id="2" file="ord_puzzola_numero_2.png" cat="2"/>
      <object id="3" file="ord_puzzola_numero_3.png" cat="3"/>
      <object id="5" file="happy_end_frutta05.png" cat="5"/></objects>
    <objects type="B"><object id="2" file="ord_puzzola_numero_2.png" cat="2"/>
      <object id="3" file="ord_puzzola_numero_3.png" cat="3"/>
      <object id="5" file="happy_end_frutta05.png" cat="5"/></objects>
    <positions type="A"><position posX="1024" posY="150"/></positions>
    <positions type="B"><position posX="450" posY="700"/><position posX="1600" posY="700"/></positions><steps>)";
  // Steps are numbered from 1 in the order given: {0, 2} yields step 1 without targets and step 2
  // with two.
  for (int id = 1; int slots : steps) data += fmt::format(R"(<step id="{}" nslot="{}"/>)", id++, slots);
  return data + "</steps></key></data>";
}

class SkunkTrain : public Test {
 protected:
  // The fixture has to be added before the game is entered, so that the page is built from it.
  AssociationPuzzolaPage& open(const std::vector<int>& steps) {
    game.addFixture("associationData_Numbers.xml", trainData(steps));
    game.enter("Numbers", 4);
    return *game.page<AssociationPuzzolaPage>();
  }

  /// The pictures that ride on the train, wheels and driver aside.
  static std::vector<std::string> cargo(const Train& train) {
    // Wheels and driver are told from cargo by the beginning of their file names alone, so a new
    // part of the train needs that beginning too.
    std::vector<std::string> files;
    for (Sprite* sprite : train.childrenOfType<Sprite>()) {
      if (!sprite->getFileName().starts_with("ord_puzzola_treno")) files.push_back(sprite->getFileName());
    }
    return files;
  }

  Game game;
};

// Three targets are asked for, yet only 2 and 3 may ride, since 5 has no wagon.
TEST_F(SkunkTrain, ShowsTheAnswerOnlyForNumbersThatHaveAWagon) {
  const auto& page = open({3});
  EXPECT_THAT(cargo(page.getTrain()),
              UnorderedElementsAre("ord_puzzola_numero_2.png", "ord_puzzola_numero_3.png"));
  game.wait(3.2f);
  EXPECT_THAT(cargo(page.getTrain()), IsEmpty()) << "the answer has jumped off";
}

TEST_F(SkunkTrain, PutsEachNumberOnItsWagonAndLeavesWithAll) {
  auto& page = open({2, 2});
  ASSERT_TRUE(game.waitForInput());
  // A random idle could otherwise replace the state that the wrong target brings about.
  page.getMascot()->setRandomIdleEnabled(false);

  const Pair wrong = waitForWrongPair(game, page);
  ASSERT_TRUE(wrong && pickUp(game, page, *wrong.object));
  carryTo(game, page, *wrong.target);
  // The number is still held here: the mascot refuses while it hovers over the wrong target,
  // before the release.
  game.wait(0.6f);
  EXPECT_EQ(page.getMascot()->getState(), INPUT_NO);
  game.release();
  game.wait(1);
  EXPECT_EQ(game.sounds.count("NUM_"), 0) << "a number let go elsewhere is not spoken";

  const Pair right = waitForRightPair(game, page);
  ASSERT_TRUE(right);
  // Taken before the drop, as the place that the number must have reached afterwards.
  const Vec2 wagon = right.target->finalWorldPos();
  // The checks below count on this choosing the same pair that was just found.
  dragOneToItsTarget(game, page);
  // The number placed last is the train's last child. Its position is relative to its parent, so
  // it is converted to the world before it is compared with the wagon's.
  const auto& riding = page.getTrain().getChildren().back();
  EXPECT_EQ(static_cast<Sprite&>(*riding).getFileName(), right.object->getFileName());
  EXPECT_LT(glm::distance(riding->getParent()->convertToWorldSpace(riding->getPosition()), wagon), 0.5f);
  EXPECT_EQ(game.sounds.count(fmt::format("NUM_{}_en", right.object->getIdObj())), 1);

  // The second of two numbers completes the round, and the next one has to follow without further
  // input.
  dragOneToItsTarget(game, page);
  ASSERT_TRUE(game.waitUntil([&] { return page.getNstep() == 2; }, 3.5f));
  // Two numbers and two targets of round two; anything left from round one would raise the count.
  EXPECT_THAT(findAll<AssociationObject>(page), SizeIs(4)) << "the last round's objects are gone";
}

// A round with no targets can never be completed by a drop, so the page has to move on by itself.
TEST_F(SkunkTrain, DrivesOffAtOnceWhenThereIsNothingToPlace) {
  const auto& page = open({0, 2});
  EXPECT_THAT(page.getAssObjectListA(), IsEmpty());
  EXPECT_TRUE(game.waitUntil([&] { return page.getNstep() == 2; }, 3.5f));
  EXPECT_THAT(page.getAssObjectListA(), SizeIs(2));
}

}  // namespace
}  // namespace fennimo
