// The pachycephalosaurus's burning rain, which no menu opens: it is made here directly.

#include <gmock/gmock.h>

#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "pages/dinosaurs/PioggiaPachycephalosaurusPage.h"
#include "players/RainPlayer.h"

namespace fennimo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Each test runs once for every window size in the list at the bottom. The page is held by a
// counted reference, because the tests still ask it whether it is running after the game has gone
// back to the menu.
class BurningRain : public testing::TestWithParam<Size> {
 protected:
  BurningRain() : game({.size = GetParam()}) {}

  PioggiaPachycephalosaurusPage& open() {
    // A menu would have set the world; here it is set by hand, before the page is made, and the
    // reported screen and end event carry it.
    GameManager::sharedInstance().setGameName("Dinosaurs");
    page = game.show(create<PioggiaPachycephalosaurusPage>());
    EXPECT_TRUE(game.waitForInput());
    page->getMascot()->setRandomIdleEnabled(false);
    return *page;
  }
  // Gives the stone's place in the rain's own list, which is also the number of its fire. The
  // stone must be a reference into that list: the result is a difference of addresses, and a copy
  // would make it meaningless.
  int indexOf(const PersonaggioRube& stone) const {
    return &stone - page->getRubeNode()->getPersonaggi().data();
  }
  // Where the fire of an idle stone is parked: twice the window's size, so (2048, 1536) for 1024
  // by 768.
  Vec2 offStage() const { return 2.f * Vec2(GetParam().width, GetParam().height); }

  Game game;
  RefPtr<PioggiaPachycephalosaurusPage> page;
};

TEST_P(BurningRain, IsPlayedToItsEndByHeading) {
  open();
  EXPECT_THAT(game.host.screens(), ElementsAre("Pioggia Dinosaurs"));
  Sprite& catcher = *page->getRubeNode()->getSpriteOmbrello();
  EXPECT_EQ(catcher.getOpacity(), 0);
  // The limit on moves keeps a rain that never ends from hanging the test; the assertion after the
  // loop then reports it.
  for (int move = 0; move < 2000 && !game.hasReportedEnd(); ++move) {
    catchNextDrop(game, *page);
    game.step();
  }
  ASSERT_TRUE(game.hasReportedEnd());
  EXPECT_FALSE(catcher.isVisible());
  EXPECT_THAT(game.host.events(), Contains("PuzzleEnd Dinosaurs|0||0"));
  EXPECT_TRUE(game.waitUntil([&] { return !page->isRunning(); }, 20)) << "the menu did not come back";
  EXPECT_EQ(game.touchesOutsideWindow(), 0);
  EXPECT_THAT(takeBadAssets(), IsEmpty());
}

TEST_P(BurningRain, TheHeadHoldsTheCatcherAndAStoneOutOfPlayTakesItsFireAway) {
  open();
  const PersonaggioRube* stone = nullptr;
  // No stone may be falling yet, in which case nextDrop gives null. The condition therefore asks
  // again at each step and keeps the stone it gets.
  ASSERT_TRUE(game.waitUntil([&] { return (stone = nextDrop(*page)) != nullptr; }));
  const ParticleSystem* fire = page->getFire(indexOf(*stone));
  ASSERT_NE(fire, nullptr);
  game.step();
  EXPECT_TRUE(fire->isVisible());
  EXPECT_NEAR(distance(fire->getPosition(), page->getRubeNode()->getPositionCorpo(stone->getCorpo())), 0, 1);
  EXPECT_GT(fire->particleCount(), 0);
  // Just the stones that are not falling are looked at, as several may be on their way at once.
  for (int i = 0; i < static_cast<int>(page->getRubeNode()->getPersonaggi().size()); ++i) {
    if (!page->getRubeNode()->getPersonaggi()[i].isFalling()) {
      EXPECT_EQ(page->getFire(i)->getPosition(), offStage()) << i;
    }
  }

  // The catcher sits on the head, which is where the child drags the mascot by.
  const Vec2 head = page->getMascot()->getSkeleton()->boneWorldPosition("CAPPELLO");
  const Rect catcher = page->getRubeNode()->getSpriteOmbrello()->getWorldBoundingBox();
  EXPECT_TRUE(catcher.contains(head));
  // and the arm that would hold an umbrella is down.
  EXPECT_EQ(page->getMascot()->getSkeleton()->currentAnimation(BruminoObject::kArmsTrack), "");

  ASSERT_TRUE(game.waitUntil([&] { return !stone->isFalling(); }));
  game.step();
  EXPECT_FALSE(fire->isVisible());
  EXPECT_EQ(fire->getPosition(), offStage());
  // The same stone has to come round again, not merely the next one, hence the long limit. Its
  // fire must then be lit anew.
  ASSERT_TRUE(game.waitUntil([&] { return stone->isFalling(); }, 60));
  game.step();
  EXPECT_TRUE(fire->isVisible());
}

TEST_P(BurningRain, AStoneThatHitsTheHeadSwellsAsItFallsAway) {
  open();
  const PersonaggioRube* stone = nullptr;
  ASSERT_TRUE(game.waitUntil([&] { return (stone = nextDrop(*page)) != nullptr; }));
  // Noted before the hit, since the stone starts to grow with it.
  const float scale = stone->getSprite()->getScale();
  catchNextDrop(game, *page);
  ASSERT_TRUE(game.waitUntil([&] { return stone->getSaved(); }, 5));
  game.wait(1.5f);
  ASSERT_TRUE(stone->isFalling());
  // Easing in over 3 s to twice the size: a quarter of the way at half time.
  EXPECT_NEAR(stone->getSprite()->getScale(), 1.25f * scale, 0.05f * scale);
  EXPECT_EQ(page->getSavedCount(), 1);
}

TEST_P(BurningRain, WithoutItsDataEndsAtOnce) {
  // Empty data leaves no rain to play. The drag further down then reaches a page whose game is
  // already over, and the page must still leave by itself.
  game.addFixture("PioggiaData_Dinosaurs.xml", "");
  open();
  EXPECT_TRUE(game.hasReportedEnd());
  game.drag({600, 150}, {100, 150});
  EXPECT_TRUE(game.waitUntil([&] { return !page->isRunning(); }));
}

// The windows range from 1.33 to 2.17 times as wide as high.
INSTANTIATE_TEST_SUITE_P(, BurningRain,
                         testing::Values(Size{1024, 768}, Size{1280, 720}, Size{1280, 800}, Size{1560, 720}),
                         [](const auto& info) {
                           return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

}  // namespace
}  // namespace fennimo
