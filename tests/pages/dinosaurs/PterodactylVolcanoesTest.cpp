// The pterodactyl's volcanoes: the timeline of a round, the eruptions, and a volcano that takes two stones.

#include "pages/dinosaurs/AssociationPterodattiloPage.h"

#include <gmock/gmock.h>

#include <map>

#include "engine/scene/ParticleSystem.h"
#include "players/AssociationPlayer.h"
#include "support/Game.h"

namespace fennimo {
namespace {

using namespace testing;

constexpr int kKey = 10;
constexpr float kMargin = 0.05f;

ParticleSystem* eruptionOf(const AssociationObject& volcano) {
  return volcano.getChildByTag<ParticleSystem>(AssociationPterodattiloPage::kEruptionTag);
}

class PterodactylVolcanoes : public Test {
 protected:
  AssociationPterodattiloPage& enter() {
    game.enter("Dinosaurs", kKey);
    auto* page = game.page<AssociationPterodattiloPage>();
    if (!page) std::abort();
    page->getMascot()->setRandomIdleEnabled(false);
    return *page;
  }

  /// Waits until `seconds` after `start`.
  void waitUntilAfter(double start, float seconds) { game.wait(float(start + seconds - game.seconds())); }

  /// The volcanoes pop up one after another from `c` + 0.8 s, the earthquake rumbles at `c` + 0.8 s and
  /// shakes from `c` + 1 s, the mascot wakes at `c` + 1.1 s and the stones rise from `c` + 2.1 s.
  void expectRound(AssociationPterodattiloPage& page, double start, float c) {
    const AssociationObjects volcanoes = page.getAssObjectListB(), stones = page.getAssObjectListA();
    ASSERT_THAT(volcanoes, SizeIs(Ge(2)));
    const int rumbles = game.sounds.count("terremoto.mp3");
    waitUntilAfter(start, c + 0.8f - kMargin);
    for (const auto& volcano : volcanoes) EXPECT_EQ(volcano->getScale(), 0);
    EXPECT_EQ(game.sounds.count("terremoto.mp3"), rumbles);
    EXPECT_THAT(page.getMascot()->getState(), AnyOf(INPUT_CLOSE_IDLE, INPUT_CLOSE_EYES_OPEN)) << "asleep";
    waitUntilAfter(start, c + 0.8f + kMargin);
    EXPECT_GT(volcanoes[0]->getScale(), 0);
    EXPECT_EQ(volcanoes[1]->getScale(), 0) << "the next one comes 0.4 s later";
    EXPECT_EQ(game.sounds.count("terremoto.mp3"), rumbles + 1);
    EXPECT_EQ(page.getScale(), 1);
    waitUntilAfter(start, c + 1 + kMargin);
    EXPECT_GT(page.getScale(), 1) << "the earthquake swells the page";
    waitUntilAfter(start, c + 1.1f + kMargin);
    EXPECT_EQ(page.getMascot()->getState(), INPUT_CLOSE_OPEN);
    waitUntilAfter(start, c + 2.1f - kMargin);
    const float below = stones[0]->getPositionY();
    for (const auto& stone : stones) EXPECT_LT(stone->getWorldBoundingBox().maxY(), 0) << "below the picture";
    waitUntilAfter(start, c + 2.1f + kMargin);
    EXPECT_GT(stones[0]->getPositionY(), below) << "the first stone rises";
    EXPECT_EQ(stones[1]->getPositionY(), below) << "the next one 0.1 s later";
    for (const auto& volcano : volcanoes) {
      EXPECT_EQ(volcano->getScale(), 1);
      // A stone is matched on the crater, above the picture's middle.
      const float raise = volcano->getFinalPos().y - volcano->getPosition().y;
      EXPECT_NEAR(raise, 0.12f * volcano->getContentSize().height, 0.01f);
    }
  }

  Game game;
};

TEST_F(PterodactylVolcanoes, TheFirstRoundSnoresAtOnceAndLaterOnesWaitForTheOldVolcanoesToGo) {
  auto& page = enter();
  const double start = game.seconds();
  EXPECT_THAT(game.host.screens(), ElementsAre("AssociaPterodattilo Dinosaurs"));
  game.step();
  EXPECT_EQ(game.sounds.count("Snoring.mp3"), 1);
  ASSERT_NO_FATAL_FAILURE(expectRound(page, start, 3.5f));
  EXPECT_EQ(game.sounds.count("flip.mp3"), 0) << "nothing shrinks away before the first round";

  Nodes firstRound;
  for (const auto* list : {&page.getAssObjectListA(), &page.getAssObjectListB()})
    firstRound.insert(firstRound.end(), list->begin(), list->end());
  ASSERT_TRUE(playUntilStep(game, page, 2));
  const double second = game.seconds();
  EXPECT_EQ(game.sounds.count("Snoring.mp3"), 1);
  waitUntilAfter(second, 0.6f + kMargin);
  EXPECT_EQ(game.sounds.count("flip.mp3"), 1);
  waitUntilAfter(second, 1 + kMargin);
  for (const auto& node : firstRound) EXPECT_EQ(node->getParent(), nullptr);
  waitUntilAfter(second, 2 + kMargin);
  EXPECT_EQ(game.sounds.count("Snoring.mp3"), 2);
  ASSERT_NO_FATAL_FAILURE(expectRound(page, second, 5.5f));
}

// An eruption is a restart of a volcano's particles, which had ended: each comes with its sound, from a
// volcano that is up and has no stone yet, and the next one at least 6 s later.
TEST_F(PterodactylVolcanoes, OnlyVolcanoesThatAreUpAndOpenErupt) {
  auto& page = enter();
  const AssociationObjects volcanoes = page.getAssObjectListB();
  std::map<const AssociationObject*, bool> emitting;
  for (const auto& volcano : volcanoes) emitting[volcano.get()] = eruptionOf(*volcano)->isEmitting();
  int eruptions = 0;
  double last = -10;
  const auto watch = [&] {
    for (const auto& volcano : volcanoes) {
      const ParticleSystem* eruption = eruptionOf(*volcano);
      const bool now = eruption && eruption->isEmitting();
      if (now && !emitting[volcano.get()]) {
        ++eruptions;
        EXPECT_GT(volcano->getScale(), 0);
        EXPECT_GE(game.seconds() - last, 6 - kMargin);
        last = game.seconds();
      }
      emitting[volcano.get()] = now;
    }
    EXPECT_EQ(game.sounds.count("Erupt.mp3"), eruptions);
  };

  for (int frame = 0; frame < 25 * 60; ++frame) {
    game.step();
    watch();
  }
  EXPECT_GE(eruptions, 2);

  // The stone ends its volcano's eruptions for good; the others go on.
  const Pair pair = waitForRightPair(game, page);
  ASSERT_TRUE(pair);
  ASSERT_TRUE(pickUp(game, page, *pair.object));
  carryTo(game, page, *pair.target);
  game.release();
  EXPECT_EQ(eruptionOf(*pair.target), nullptr);
  const int before = eruptions;
  for (int frame = 0; frame < 25 * 60; ++frame) {
    game.step();
    watch();
  }
  EXPECT_GT(eruptions, before);

  // Once the game is over, nothing is left to erupt.
  ASSERT_FALSE(playUntilStep(game, page, 99));
  const int sounds = game.sounds.count("Erupt.mp3");
  game.wait(10);
  EXPECT_EQ(game.sounds.count("Erupt.mp3"), sounds);
}

TEST_F(PterodactylVolcanoes, AWrongVolcanoMakesTheWakingMascotSayNo) {
  auto& page = enter();
  const Pair pair = waitForWrongPair(game, page);
  ASSERT_TRUE(pair);
  ASSERT_TRUE(game.waitUntil([&] { return page.getMascot()->isIdle(); }));
  ASSERT_TRUE(pickUp(game, page, *pair.object));
  carryTo(game, page, *pair.target);
  game.wait(0.6f);
  EXPECT_EQ(page.getMascot()->getState(), INPUT_NO);
  game.release();
  EXPECT_THAT(page.getAssObjectListA(), Contains(pair.object));
}

// Data in which one volcano takes two stones: the second finds its eruption gone, which stops nothing.
TEST(PterodactylVolcanoData, AVolcanoThatTakesASecondStoneHasNoEruptionToStop) {
  Game game;
  game.addFixture("associationData_Dinosaurs.xml", R"(<data><key id="10" img="Associa_pterodattilo_bg.jpg">
      <objects type="A"><object id="1" file="Associa_pterodattilo_sasso_circle.png" cat="1"/>
                        <object id="2" file="Associa_pterodattilo_sasso_star.png" cat="2"/></objects>
      <objects type="B"><object id="1" file="Associa_pterodattilo_vulcano_circle.png" cat="1,2"/></objects>
      <positions type="A"><position posX="600" posY="175"/><position posX="1000" posY="175"/></positions>
      <positions type="B"><position posX="800" posY="540"/></positions>
      <steps><step id="1" nslot="1" oneToOne="true"/></steps>
      </key></data>)");
  auto& page = game.open<AssociationPterodattiloPage>("Dinosaurs", kKey);
  ASSERT_THAT(page.getAssObjectListA(), SizeIs(2));
  const RefPtr<AssociationObject> volcano = page.getAssObjectListB().front();
  for (int stone = 1; stone <= 2; ++stone) {
    ASSERT_TRUE(waitForRightPair(game, page));
    dragOneToItsTarget(game, page);
    EXPECT_EQ(eruptionOf(*volcano), nullptr);
    EXPECT_EQ(game.sounds.count("attach.mp3"), stone);
  }
  EXPECT_TRUE(page.hasGameEnded());
}

}  // namespace
}  // namespace fennimo
