// The hyena's bushes: how many animals hide and where they start, a found bush, an empty one, and rounds
// that the data makes too small.

#include <gmock/gmock.h>

#include <set>

#include "pages/savanna/LogicaIenaPage.h"
#include "support/Game.h"

namespace fennimo {
namespace {

using namespace testing;

constexpr int kKey = 14;

Vec2 middleOf(const Node& node) { return node.convertToWorldSpace(node.getContentSize().middle()); }

class HyenaBushes : public Test {
 protected:
  LogicaIenaPage& enter() {
    game.enter("Savana", kKey);
    auto* page = game.page<LogicaIenaPage>();
    if (!page) std::abort();
    page->getMascot()->setRandomIdleEnabled(false);
    return *page;
  }
  /// Waits until the animals are behind their bushes and the page takes taps.
  LogicaIenaPage& openHidden() {
    auto& page = enter();
    EXPECT_TRUE(game.waitUntil([&] {
      return page.getTouchActive() && std::ranges::none_of(page.getCreatures(), [](const auto& creature) {
               return creature->getNumberOfRunningActions() > 0;
             });
    }));
    return page;
  }
  /// A bush that hides nobody.
  static AssociationObject* emptyBush(const LogicaIenaPage& page) {
    for (const auto& bush : page.getAssObjectListB()) {
      if (!objectWithId(page.getCreatures(), bush->getIdObj())) return bush;
    }
    return nullptr;
  }

  Game game;
};

struct Count {
  int bushes, creatures;
  std::uint32_t draw;
  int hidden;
};

TEST(HyenaCount, HidesOneOrTwoFewerThanTheBushesYetAtLeastOneAndNoMoreThanThereAre) {
  constexpr Count kCounts[] = {
      {5, 6, 10, 4}, {5, 6, 7, 3}, {3, 3, 0, 2},
      {3, 3, 1, 1},  {2, 2, 1, 1},  // one bush fewer than two would hide nobody
      {6, 2, 0, 2},                 // the data has only two animals
  };
  for (const Count& count : kCounts) {
    EXPECT_EQ(LogicaIenaPage::creaturesToHide(count.bushes, count.creatures, count.draw), count.hidden)
        << count.bushes << " bushes, " << count.creatures << " animals, draw " << count.draw;
  }
}

TEST(HyenaRun, GoesFromItsStartToItsBushThroughTheBentMiddle) {
  const auto run = LogicaIenaPage::runBetween({0, 0}, {400, 200}, 1);
  ASSERT_THAT(run, SizeIs(5));
  EXPECT_EQ(run.front(), Vec2(0, 0));
  EXPECT_EQ(run[1], Vec2(100, 100));  // halfway to the middle point, which is level with the end
  EXPECT_EQ(run.back(), Vec2(400, 200));
  // The spline's point past each stretch swings beyond the straight way.
  EXPECT_GT(run[2].y, 200 * 0.5f);
}

class HyenaStarts : public TestWithParam<std::uint32_t> {};

TEST_P(HyenaStarts, NoAnimalStartsAtItsOwnBushNorTwoAtOne) {
  Game game({.seed = GetParam()});
  game.enter("Savana", kKey);
  game.step();
  auto* page = game.page<LogicaIenaPage>();
  ASSERT_NE(page, nullptr);
  const auto& bushes = page->getAssObjectListB();
  const int hidden = std::ssize(page->getCreatures());
  EXPECT_THAT(hidden, AnyOf(std::ssize(bushes) - 1, std::ssize(bushes) - 2));
  EXPECT_EQ(page->getCreaturesLeft(), hidden);
  std::set<std::pair<float, float>> starts;
  for (const auto& creature : page->getCreatures()) {
    const Vec2 start = creature->getPosition();
    EXPECT_NE(start, creature->getFinalPos());
    EXPECT_EQ(creature->getFinalPos(), objectWithId(bushes, creature->getIdObj())->getFinalPos());
    EXPECT_TRUE(starts.emplace(start.x, start.y).second) << "two animals start at one bush";
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, HyenaStarts, Values(1u, 2u, 3u, 4u, 5u));

TEST_F(HyenaBushes, AFoundBushLeavesSoASecondTapOnItsAnimalDoesNothing) {
  auto& page = openHidden();
  const int left = page.getCreaturesLeft();
  ASSERT_GE(left, 2);
  const RefPtr<AssociationObject> creature = page.getCreatures().front();
  game.tap(middleOf(*creature));
  EXPECT_EQ(game.sounds.count("Cespuglio.mp3"), 1);
  EXPECT_EQ(page.getCreaturesLeft(), left - 1);
  EXPECT_EQ(objectWithId(page.getAssObjectListB(), creature->getIdObj()), nullptr);
  EXPECT_TRUE(page.getTouchActive());

  // While it pulses it is still under the finger, and so is its bush as it starts its hop; but the bush has
  // gone from the round.
  game.step();
  game.tap(middleOf(*creature));
  EXPECT_EQ(game.sounds.count("Cespuglio.mp3"), 1);
  EXPECT_EQ(page.getCreaturesLeft(), left - 1);
  EXPECT_TRUE(page.getTouchActive()) << "taps must still count";

  game.wait(4);
  EXPECT_EQ(creature->getParent(), nullptr);
  const RefPtr<AssociationObject> next = page.getCreatures()[1];
  game.tap(middleOf(*next));
  EXPECT_EQ(page.getCreaturesLeft(), left - 2);
}

TEST_F(HyenaBushes, AnEmptyBushMakesTheHyenaShakeItsHeadEvenBeforeTapsAreJudged) {
  auto& page = enter();
  ASSERT_TRUE(game.waitForInput());
  ASSERT_FALSE(page.getTouchActive());
  AssociationObject* bush = emptyBush(page);
  ASSERT_NE(bush, nullptr);
  const Vec2 point = middleOf(*bush);
  // An animal may start at the empty bush and run off from it.
  ASSERT_TRUE(game.waitUntil([&] {
    return std::ranges::none_of(page.getCreatures(), [&](const auto& creature) {
      return creature->getWorldBoundingBox().contains(point);
    });
  }));
  ASSERT_FALSE(page.getTouchActive());
  game.tap(point);
  EXPECT_EQ(page.getMascot()->getState(), INPUT_NO);
  EXPECT_EQ(game.sounds.count("Cespuglio.mp3"), 0);
}

TEST_F(HyenaBushes, SkipARoundOfOneBushAndHideAsManyAnimalsAsThereAre) {
  // Round 1 has one bush; round 2 has four bushes but only two animals, and both of those hide.
  game.addFixture("associationData_Savana.xml", R"(<data><key id="14" img="Logica_iena_bg.jpg">
    <objects type="A"><object id="1" file="Logica_iena_animale01.png" cat="1"/>
      <object id="2" file="Logica_iena_animale02.png" cat="2"/></objects>
    <objects type="B"><object id="1" file="Logica_iena_cespuglio01.png" cat="1"/>
      <object id="2" file="Logica_iena_cespuglio02.png" cat="2"/>
      <object id="3" file="Logica_iena_cespuglio03.png" cat="3"/>
      <object id="4" file="Logica_iena_cespuglio04.png" cat="4"/></objects>
    <positions type="B"><position posX="400" posY="300"/><position posX="800" posY="300"/>
      <position posX="1200" posY="300"/><position posX="1600" posY="300"/></positions>
    <steps><step id="1" nslot="1" random="false"/><step id="2" nslot="4" getAll="true"/></steps></key></data>)");
  auto& page = enter();
  EXPECT_EQ(page.getNstep(), 2);
  EXPECT_THAT(page.getAssObjectListB(), SizeIs(4));
  ASSERT_THAT(page.getCreatures(), SizeIs(2));
  ASSERT_TRUE(game.waitUntil([&] { return page.getTouchActive(); }));
  game.wait(1);
  for (const auto& creature : std::vector(page.getCreatures().begin(), page.getCreatures().end()))
    game.tap(middleOf(*creature));
  EXPECT_EQ(page.getCreaturesLeft(), 0);
  EXPECT_TRUE(game.waitUntil([&] { return page.hasGameEnded(); }));
}

}  // namespace
}  // namespace fennimo
