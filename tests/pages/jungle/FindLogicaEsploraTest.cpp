// The rhinoceros explorer's find game: what a playthrough, which only ever taps the right thing once it may,
// would not notice.

#include <gmock/gmock.h>

#include "pages/jungle/FindLogicaEsploraPage.h"
#include "players/FindPlayer.h"

namespace fennimo {
namespace {

using namespace testing;

constexpr int kKey = 11;

class ExplorerFind : public Test {
 protected:
  /// Puts the game on stage, one frame in; `open` waits for the curtain too.
  FindLogicaEsploraPage& enter() {
    // Read before the page is made, so `waitUntilSecond` counts the time spent entering too.
    start_ = game.seconds();
    game.enter("Jungle", kKey);
    auto* page = game.page<FindLogicaEsploraPage>();
    if (!page) std::abort();
    page->getMascot()->setRandomIdleEnabled(false);
    return *page;
  }
  FindLogicaEsploraPage& open() {
    auto& page = enter();
    EXPECT_TRUE(game.waitForInput());
    return page;
  }
  /// Waits until `seconds` have passed since the page was made.
  void waitUntilSecond(double seconds) { game.wait(static_cast<float>(start_ + seconds - game.seconds())); }

  // The wanted thing and its match among the candidates are separate objects that share an id.
  static AssociationObject* rightOne(const FindLogicaEsploraPage& page) {
    return objectWithId(page.getAssObjectListB(), page.getCurrentObjA()->getIdObj());
  }

  /// The plain sprites on `parent` that show what `object` shows.
  static std::vector<Sprite*> copiesOf(const AssociationObject& object, Node& parent) {
    std::vector<Sprite*> copies;
    for (Sprite* sprite : findAll<Sprite>(parent)) {
      // The wanted thing and the candidates may show the same texture, so objects of the game are
      // left out and only sprites added as copies remain.
      if (sprite->getTexture() == object.getTexture() && !dynamic_cast<AssociationObject*>(sprite))
        copies.push_back(sprite);
    }
    return copies;
  }

  Game game;
  double start_ = 0;
};

TEST_F(ExplorerFind, DropsTheThingsInAndTakesTapsOnlyOnceTheWantedOneHasGrown) {
  auto& page = enter();
  EXPECT_THAT(game.host.screens(), ElementsAre("LogicaEsplora Jungle"));
  EXPECT_EQ(game.sounds.count("maintheme_4"), 1);
  const auto& candidates = page.getAssObjectListB();
  ASSERT_THAT(candidates, SizeIs(3));
  // One and a half background heights up is out of sight, and each thing falls straight down from
  // there to its place.
  const float above = 1.5f * page.getSfondo()->getContentSize().height;
  for (const auto& candidate : candidates)
    EXPECT_EQ(candidate->getPosition(), Vec2(candidate->getFinalPos().x, above));
  // One after the other.
  game.wait(0.1f);
  // The first thing has started first and is therefore the lowest after a tenth of a second.
  EXPECT_LT(candidates[0]->getPositionY(), candidates[1]->getPositionY());
  EXPECT_LT(candidates[1]->getPositionY(), candidates[2]->getPositionY());
  ASSERT_TRUE(game.waitForInput());
  game.wait(1);
  for (const auto& candidate : candidates) EXPECT_EQ(candidate->getPosition(), candidate->getFinalPos());
  EXPECT_EQ(page.getCurrentObjA()->getScale(), 0);

  // The wanted thing is still growing at 2.7 s, so a tap on the right answer must bring no coin.
  // By 3.05 s it has its full size and taps are taken.
  waitUntilSecond(2.7);
  EXPECT_EQ(game.sounds.count("slide_whistle_up.mp3"), 1);
  game.tap(*rightOne(page));
  EXPECT_EQ(game.sounds.count("coin.mp3"), 0);
  EXPECT_FALSE(page.getTouchActive());
  waitUntilSecond(3.05);
  EXPECT_TRUE(page.getTouchActive());
  EXPECT_EQ(page.getCurrentObjA()->getScale(), 1);
}

TEST_F(ExplorerFind, AWrongThingMakesTheRhinocerosShakeItsHeadAndTheRoundGoesOn) {
  auto& page = open();
  waitUntilSecond(3.1);
  // No hint comes, and nothing moves on its own while the child thinks.
  game.wait(15);
  for (const auto& candidate : page.getAssObjectListB()) {
    EXPECT_EQ(candidate->getNumberOfRunningActions(), 0);
    EXPECT_EQ(candidate->getPosition(), candidate->getFinalPos());
  }
  // The mascot has to be idle before the tap, so that the shake of its head is surely the answer
  // to it.
  ASSERT_TRUE(game.waitUntil([&] { return page.getMascot()->isIdle(); }));
  // Kept to show that the round goes on with the very same object and not merely with an equal
  // one.
  AssociationObject* wanted = page.getCurrentObjA();

  ASSERT_TRUE(tapAnswer(game, page, false));
  EXPECT_EQ(page.getMascot()->getState(), INPUT_NO);
  EXPECT_EQ(game.sounds.count("coin.mp3"), 0);
  game.wait(5);
  EXPECT_TRUE(page.getTouchActive());
  EXPECT_EQ(page.getNstep(), 1);
  EXPECT_EQ(page.getCurrentObjA(), wanted);
  for (const auto& candidate : page.getAssObjectListB()) EXPECT_EQ(candidate->getOpacity(), 255);
}

TEST_F(ExplorerFind, TheFoundThingIsCopiedOverAndAllGoBeforeTheNextRound) {
  auto& page = open();
  waitUntilSecond(3.1);
  // Both are held by reference, because the page lets go of them when the round changes and they
  // are read until then.
  const RefPtr<AssociationObject> wanted = page.getCurrentObjA(), found = rightOne(page);
  const AssociationObjects candidates = page.getAssObjectListB();
  Node& sfondo = *page.getSfondo();
  const float height = sfondo.getContentSize().height;

  // The second tap comes before any time has passed and must not count as another find.
  game.tap(*found);
  game.tap(*found);
  EXPECT_EQ(game.sounds.count("coin.mp3"), 1);
  // The found thing vanishes at once, and the copy of the wanted one takes its place on the
  // background.
  EXPECT_EQ(found->getOpacity(), 0);
  const std::vector<Sprite*> copies = copiesOf(*wanted, sfondo);
  ASSERT_THAT(copies, SizeIs(1));
  const RefPtr<Sprite> copy = copies.front();
  EXPECT_EQ(copy->getPosition(), found->getFinalPos());
  game.wait(0.5f);
  EXPECT_NEAR(copy->getScale(), 1.1f, 0.02f);
  EXPECT_EQ(copy->getOpacity(), 255);

  // About 2.5 s after the tap the wanted thing is fading and the candidates are on their way down.
  // By 3.7 s they have stopped a fifth of the background's height under its lower edge, still in
  // the first round.
  game.wait(2);
  EXPECT_LT(wanted->getOpacity(), 255);
  for (const auto& candidate : candidates) EXPECT_LT(candidate->getPositionY(), candidate->getFinalPos().y);
  game.wait(1.2f);
  EXPECT_EQ(copy->getOpacity(), 0);
  EXPECT_EQ(wanted->getOpacity(), 0);
  for (const auto& candidate : candidates) {
    EXPECT_NEAR(candidate->getPositionY(), -0.2f * height, 0.5f);
    EXPECT_EQ(candidate->getPositionX(), candidate->getFinalPos().x);
  }
  EXPECT_EQ(page.getNstep(), 1);

  ASSERT_TRUE(game.waitUntil([&] { return page.getNstep() == 2; }, 0.4f));
  EXPECT_EQ(copy->getParent(), nullptr);
  for (const auto& candidate : candidates) EXPECT_EQ(candidate->getParent(), nullptr);
  EXPECT_THAT(page.getAssObjectListB(), SizeIs(4));
  // The new things start at 1.5 heights and may have fallen a little by the frame in which the
  // round is noticed.
  for (const auto& candidate : page.getAssObjectListB()) EXPECT_GT(candidate->getPositionY(), 1.45f * height);
  EXPECT_EQ(page.getMascot()->getState(), INPUT_IDLE);
}

}  // namespace
}  // namespace fennimo
