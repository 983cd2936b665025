/*
 * Steers the runner of the Savana page into eggs and lions and measures what each touch sets off,
 * mostly frame by frame. A test opens the page first, since the helpers read the stored `page`,
 * and notes the things ahead before steering, so that it can compare them afterwards. steerUntil
 * then advances the game one step at a time until the wanted event has happened, and the checks
 * start from that very frame. Positions, times and angles are compared with a tolerance, because
 * they are sampled once a frame.
 */
#include "pages/savanna/RunnerSavanaPage.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "players/RunnerPlayer.h"
#include "support/Game.h"

namespace fennimo {
namespace {

using namespace testing;

// Eggs carry the coin tag of the base page and lions its obstacle tag.
constexpr int kCoin = RunnerBasePage::kCoinTag, kObstacle = RunnerBasePage::kObstacleTag;

class SavannaRunner : public Test {
 protected:
  RunnerSavanaPage& open() { return *(page = &game.open<RunnerSavanaPage>("Savana", 2)); }

  std::vector<std::string> eggPictures() const {
    std::vector<std::string> pictures;
    for (const Node* coin : thingsAhead(*page, kCoin))
      pictures.push_back(static_cast<const Sprite*>(coin)->getFileName());
    return pictures;
  }

  void steerUntil(int tag, const std::function<bool()>& done) {
    // The condition is tested before each step, so no frame is lost after the event. The end of
    // the game also stops the loop, and the check below tells the two cases apart.
    for (; !done() && !page->hasGameEnded(); game.step()) steerTowards(game, *page, tag);
    ASSERT_TRUE(done());
  }

  Game game;
  RefPtr<RunnerSavanaPage> page;
};

TEST_F(SavannaRunner, EveryEggIsDrawnAnewFromTheFiveAtEachStart) {
  open();
  const std::vector<std::string> first = eggPictures();
  // With only a few eggs, one of the five pictures could be missing by chance, so the test asks
  // for more than ten.
  ASSERT_THAT(first, SizeIs(Gt(10)));
  const std::set<std::string> kinds(first.begin(), first.end());
  EXPECT_THAT(kinds, SizeIs(RunnerSavanaPage::kEggPictures));
  EXPECT_THAT(kinds, Each(MatchesRegex("Game_run_uovo0[1-5][.]png")));

  open();
  // The second start lays out as many eggs as the first, but their pictures come in another
  // sequence.
  EXPECT_THAT(eggPictures(), SizeIs(first.size()));
  EXPECT_NE(eggPictures(), first);
}

TEST_F(SavannaRunner, ATouchedEggStaysHiddenWhileACopyHopsSpinsAndFades) {
  open();
  // Listed while all are still ahead: the touched egg is later found as the one that is no longer
  // visible.
  const auto coins = thingsAhead(*page, kCoin);
  steerUntil(kCoin, [&] { return game.sounds.count("coin.mp3") == 1; });
  const auto taken = std::ranges::find_if(coins, [](const Node* coin) { return !coin->isVisible(); });
  ASSERT_NE(taken, coins.end());
  const Sprite& egg = static_cast<const Sprite&>(**taken);

  const auto copies = [&] {
    std::vector<const Sprite*> found;
    for (const auto& thing : page->getFrontLayer()->getChildren()) {
      // The copy has neither tag, which is how it is told from the eggs and lions in the same
      // layer.
      if (thing->getTag() != kCoin && thing->getTag() != kObstacle)
        found.push_back(static_cast<Sprite*>(thing.get()));
    }
    return found;
  };
  ASSERT_THAT(copies(), SizeIs(1));
  const Sprite& copy = *copies()[0];
  EXPECT_EQ(copy.getFileName(), egg.getFileName());
  EXPECT_EQ(copy.getScale(), egg.getScale());

  // What the copy did on its last frame, and how high it went.
  float seconds = 0, highest = copy.getPositionY(), rotation = 0;
  Vec2 last;
  int opacityBeforeFade = 0, opacity = 0;
  // The copy may be read only while it is in the layer, so the loop looks for it before every
  // frame. Reading before the step leaves the values of its last frame in the variables. The limit
  // of 2 s ends the loop if the copy never goes.
  for (; !copies().empty() && seconds < 2; seconds += 1.f / 60) {
    highest = std::max(highest, copy.getPositionY());
    last = copy.getPosition();
    rotation = copy.getRotation();
    opacity = copy.getOpacity();
    // A fade over the last 0.2 s of a second starts at 0.8 s, so samples up to 0.75 s must still
    // be opaque.
    if (seconds < 0.75f) opacityBeforeFade = copy.getOpacity();
    game.step();
  }
  EXPECT_NEAR(seconds, 1, 0.05f);
  EXPECT_GT(highest, egg.getPositionY() + 0.2f * page->getFrontLayer()->getContentSize().height);
  EXPECT_NEAR(last.y, egg.getPositionY() - 0.5f * egg.getBoundingBox().size.height, 15)
      << "lands half an egg lower, falling fast on its last frame";
  // The last sample lies about one frame before the end. At 720 degrees a second a frame is 12
  // degrees, which the tolerance of 15 allows for.
  EXPECT_NEAR(rotation, -720, 15) << "a turn every half second";
  EXPECT_EQ(opacityBeforeFade, 255) << "fades only in its last fifth of a second";
  EXPECT_LT(opacity, 64);
  EXPECT_EQ(egg.getParent(), page->getFrontLayer());
  EXPECT_FALSE(egg.isVisible());
}

TEST_F(SavannaRunner, ALionThatIsHitFliesOffToTheRightAndTheSceneJolts) {
  open();
  Node* lion = thingsAhead(*page, kObstacle).at(0);
  // Place and size are noted before the hit, because the flight is measured from where the lion
  // stood.
  const Vec2 start = lion->getPosition();
  const Size size = lion->getBoundingBox().size;
  steerUntil(kObstacle, [&] { return !page->isPersonaggioRunning() && game.sounds.count("jump.mp3") > 0; });
  EXPECT_EQ(game.sounds.count("Tiger_Roar.mp3"), 1);

  float right = 0, left = 0;
  // Half a second of frames covers the jolt, and only its extremes are kept: 12.8 to the right, a
  // hundredth of the width, and 7.2 to the left, a hundredth of the height.
  for (int frame = 0; frame < 30; ++frame, game.step()) {
    right = std::max(right, page->getPositionX());
    left = std::min(left, page->getPositionX());
  }
  EXPECT_NEAR(right, 0.01f * 1280, 0.5f);
  EXPECT_NEAR(left, -0.01f * 720, 0.5f) << "the second leg goes by the height";
  // About 1.05 s after the hit the lion is hidden, one and a half widths to the right and three
  // heights below its start, and the runner is running again.
  game.wait(0.55f);
  EXPECT_FALSE(lion->isVisible());
  EXPECT_NEAR(lion->getPositionX(), start.x + 1.5f * size.width, 1);
  EXPECT_NEAR(lion->getPositionY(), start.y - 3 * size.height, 1);
  EXPECT_TRUE(page->isPersonaggioRunning());
}

}  // namespace
}  // namespace fennimo
