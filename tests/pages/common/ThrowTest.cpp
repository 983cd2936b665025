/*
 * Throws a sprite across an empty page and samples it and its burst while the game's clock is
 * stepped. Both sprites are on the page as soon as throwAt returns, so the tests find them by file
 * name and follow position, scale and opacity from there. Each test adjusts its own copy of the
 * toss before throwing. The last test covers the prop in the thrower's hand, which reloadInHand
 * hides for a moment.
 */
#include <gmock/gmock.h>

#include "engine/scene/Sprite.h"
#include "pages/common/Throw.h"
#include "support/Game.h"

namespace fennimo {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr Color kMud{120, 80, 40};

class Throwing : public testing::Test {
 protected:
  Sprite* find(const std::string& file) const {
    for (Sprite* sprite : page->childrenOfType<Sprite>()) {
      if (sprite->getFileName() == file) return sprite;
    }
    return nullptr;
  }

  Game game;
  // Initialised from the game, so it has to be declared after it.
  Node* page = game.show(create<Node>());
  Throw toss{.thrown = "btn_back.png", .burst = "games_corvo_splash.png", .scale = 0.5f, .tint = kMud};
};

TEST_F(Throwing, TheThrownFliesAndFadesAndTheBurstShowsAsItLands) {
  throwAt(*page, toss, {100, 100}, {300, 200});
  Sprite* thrown = find(toss.thrown);
  Sprite* burst = find(toss.burst);
  ASSERT_TRUE(thrown && burst);
  EXPECT_EQ(thrown->getScale(), 0.5f);
  EXPECT_EQ(thrown->getColor(), kMud);
  EXPECT_EQ(thrown->getLocalZOrder(), 5);
  EXPECT_EQ(burst->getColor(), kMud);
  EXPECT_EQ(burst->getPosition(), Vec2(300, 200));
  EXPECT_EQ(burst->getOpacity(), 0);
  EXPECT_EQ(burst->getLocalZOrder(), 3);

  const double thrownAt = game.seconds();
  // Keeps the sprite alive for the checks on its landing, since the page lets go of it by the time
  // the burst is fully shown.
  const RefPtr<Sprite> flying = thrown;
  ASSERT_TRUE(game.waitUntil([&] { return flying->getPosition() == Vec2(300, 200); }, 0.15f));
  EXPECT_EQ(flying->getOpacity(), 255);
  ASSERT_TRUE(game.waitUntil([&] { return burst->getOpacity() == 255; }, 0.15f));
  EXPECT_GT(game.seconds() - thrownAt, 0.19);
  EXPECT_EQ(find(toss.thrown), nullptr);
  EXPECT_TRUE(game.waitUntil([&] { return page->getChildren().empty(); }, 0.25f));
}

TEST_F(Throwing, AShotGrowsFromNothingAndABurstMayStandOnItsFoot) {
  toss.grows = true;
  toss.burstAnchor = {0.5f, 0};
  throwAt(*page, toss, {100, 100}, {300, 200});
  EXPECT_EQ(find(toss.thrown)->getScale(), 0);
  EXPECT_EQ(find(toss.burst)->getAnchorPoint(), Vec2(0.5f, 0));
  EXPECT_TRUE(game.waitUntil([&] { return find(toss.thrown)->getScale() == 0.5f; }, 0.05f));
}

TEST_F(Throwing, ALateJetStaysUnseenUntilItLeavesAndBurstsBeforeItLands) {
  toss.delay = 1;
  toss.flight = 0.2f;
  throwAt(*page, toss, {100, 100}, {300, 200});
  const RefPtr<Sprite> jet = find(toss.thrown);
  Sprite* burst = find(toss.burst);
  // The jet leaves at 1 s and lands at 1.2 s. The waits look at it at 0.95 s, still hidden, at
  // 1.05 s, in flight, and at 1.15 s, when the burst must have begun although the jet is not there
  // yet.
  game.wait(0.95f);
  EXPECT_EQ(jet->getScale(), 0);
  EXPECT_EQ(jet->getPosition(), Vec2(100, 100));
  EXPECT_EQ(burst->getOpacity(), 0);
  game.wait(0.1f);
  EXPECT_EQ(jet->getScale(), 0.5f);
  game.wait(0.1f);
  EXPECT_GT(burst->getOpacity(), 0);
  EXPECT_NE(jet->getPosition(), Vec2(300, 200));
  EXPECT_TRUE(game.waitUntil([&] { return jet->getPosition() == Vec2(300, 200); }, 0.1f));
}

TEST_F(Throwing, APropInHandIsBackSoonEvenAfterQuickThrows) {
  Sprite* prop = page->addChild(create<Sprite>(toss.thrown));
  reloadInHand(*prop);
  game.step();
  EXPECT_EQ(prop->getOpacity(), 0);
  game.wait(0.05f);
  // The second reload comes while the first is still running and must start the hiding afresh: the
  // prop is unseen 0.1 s later and back 0.25 s after this call.
  reloadInHand(*prop);
  game.wait(0.1f);
  EXPECT_EQ(prop->getOpacity(), 0);
  game.wait(0.15f);
  EXPECT_EQ(prop->getOpacity(), 255);
  EXPECT_THAT(page->getChildren(), SizeIs(1));
}

}  // namespace
}  // namespace fennimo
