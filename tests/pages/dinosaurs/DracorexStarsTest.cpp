// The stars that burst over the dracorex's finished figures.

#include <gmock/gmock.h>

#include "pages/dinosaurs/LineeDracorexPage.h"
#include "players/TracingPlayer.h"
#include "support/Game.h"

namespace fennimo {
namespace {

using namespace testing;

TEST(DracorexStars, BurstOverTheWholeFinishedFigureAsLargeAsItIsWideAndMoveWithIt) {
  Game game;
  game.enter("Dinosaurs", 5);
  auto& page = *game.page<LineeDracorexPage>();
  EXPECT_THAT(game.host.screens(), ElementsAre("LineeDracorex Dinosaurs"));
  ASSERT_TRUE(game.waitUntil([&] { return promptsATrace(page); }, 3));
  while (!page.getTratti().empty()) traceChain(game, page);

  // Fetched right after the last trace, as the burst removes itself once it has finished.
  ParticleSystem* stars = page.getStarBurst();
  ASSERT_TRUE(stars);
  // The box is taken while the figure still stands in its place; the later check that it swings
  // off to the right compares with this one.
  const Rect prize = page.getSprPremio()->getBoundingBox();
  const ParticleSettings& settings = stars->settings();
  EXPECT_TRUE(settings.grouped);
  EXPECT_TRUE(settings.removeOnFinish);
  EXPECT_FLOAT_EQ(settings.duration, 1.5f);
  // All sizes follow the figure's width: one 400 wide gives stars of 20, give or take 5, that end
  // at 33.
  EXPECT_FLOAT_EQ(settings.startSize.value, 0.05f * prize.size.width);
  EXPECT_FLOAT_EQ(settings.startSize.variance, 0.0125f * prize.size.width);
  EXPECT_FLOAT_EQ(settings.endSize.value, 1.65f * settings.startSize.value);
  // The variance reaches out to both sides of the centre, so half the figure's size covers the
  // whole of it.
  EXPECT_EQ(settings.positionVariance, prize.size.middle());
  EXPECT_EQ(stars->getPosition(), prize.middle());
  EXPECT_TRUE(settings.texture);

  // The figure swings off to the right and the next one comes 3 s after the last dot.
  game.wait(2.9f);
  EXPECT_GT(page.getSprPremio()->getPositionX(), prize.middle().x);
  EXPECT_EQ(page.getNstep(), 1);
  // The two waits look just before and just after the change of figure, at 2.9 s and 3.1 s.
  game.wait(0.2f);
  EXPECT_EQ(page.getNstep(), 2);
  EXPECT_EQ(game.sounds.count("flip.mp3"), 1);
}

}  // namespace
}  // namespace fennimo
