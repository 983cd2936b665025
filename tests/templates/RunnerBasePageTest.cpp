// The runner template, through the games of the farm, the jungle, the restaurant and the savanna.

#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "engine/scene/ParticleSystem.h"
#include "pages/common/MascotRunnerPage.h"
#include "players/Playthrough.h"
#include "players/RunnerPlayer.h"
#include "support/DataFields.h"

namespace fennimo {
namespace {

using namespace testing;

constexpr int kCoin = RunnerBasePage::kCoinTag, kObstacle = RunnerBasePage::kObstacleTag;

struct RunnerGame {
  std::string world;
  int key;
  std::string coinSound;
  // Empty when no sound is expected at a hit; the check for it is then left out.
  std::string hitSound;
};
const RunnerGame kFarm{"Farm", 10, "coin.mp3", "trattore_crash.mp3"};
const RunnerGame kJungle{"Jungle", 12, "crunch", "aquila.mp3"};
const RunnerGame kRestaurant{"Restaurant", 9, "crunch", ""};
const RunnerGame kSavana{"Savana", 2, "coin.mp3", "Tiger_Roar.mp3"};

class Runner : public Test {
 protected:
  /// Each call starts from the pack's own data.
  void open(const RunnerGame& which, const DataFields& changes = {}) {
    const std::string file = "RunnerData_" + which.world + ".xml";
    game.addFixture(file, Files::read(Stage::samplePack() + "/" + file).value());
    changeDataFields(game, file, changes);
    page = &game.open<RunnerBasePage>(which.world, which.key);
  }

  void tap() { game.tap({640, 360}); }
  // The world layer moves to the left during the run, so the sign is turned to make progress
  // positive.
  float scrolled() const { return -page->getWorldLayer()->getPositionX(); }

  // Plays frame by frame until done holds or the game ends, with no time limit of its own. done is
  // asked once more at the end, so a condition met in the last frame still counts.
  bool steerUntil(int tag, const std::function<bool()>& done) {
    for (; !done() && !page->hasGameEnded(); game.step()) steerTowards(game, *page, tag);
    return done();
  }

  /// Runs into the first obstacle and gives it.
  Node* crash() {
    // Picked before the run starts, while the first obstacle still lies ahead.
    Node* obstacle = thingsAhead(*page, kObstacle).at(0);
    tap();
    EXPECT_TRUE(steerUntil(kObstacle, [&] { return !page->isPersonaggioRunning(); }));
    EXPECT_FALSE(page->hasGameEnded());
    return obstacle;
  }

  Game game;
  // Keeps the page alive after it has left the screen, so that a test can still question it.
  // Declared after game, it is let go before game is destroyed.
  RefPtr<RunnerBasePage> page;
};

TEST_F(Runner, EachTapChangesLaneUnlessAJumpIsUnderWay) {
  open(kJungle, {{"use_obstacle", "false"}});
  EXPECT_THAT(thingsAhead(*page, kObstacle), IsEmpty());
  const modelPackConfigRunner data;
  game.wait(2);
  EXPECT_EQ(scrolled(), 0);
  EXPECT_EQ(page->getPersonaggio()->getPosition(), data.pos_lev1);

  // Each round has two taps but one jump: the second tap comes 0.25 seconds into the jump and must
  // neither change the lane nor make a sound. Six taps give three jumps, to lane 2, back to 1 and
  // to 2 again.
  for (int jumps = 1; const Vec2& lane : {data.pos_lev2, data.pos_lev1, data.pos_lev2}) {
    tap();
    game.wait(0.25f);
    EXPECT_GT(page->getPersonaggio()->getPositionY(), data.pos_lev2.y);
    tap();
    game.wait(0.4f);
    EXPECT_EQ(page->getPersonaggio()->getPosition(), lane);
    EXPECT_EQ(game.sounds.count("jump.mp3"), jumps++);
  }
  EXPECT_GT(scrolled(), 0);
  const BruminoObject& mascot = *game.page<MascotRunnerPage>()->getMascot();
  EXPECT_TRUE(game.waitUntil([&] { return mascot.getState() == INPUT_RUN; }, 1));
}

TEST_F(Runner, ObstaclesKeepTheirDistanceAndFaceACoin) {
  open(kJungle, {{"percentage_obstacle", "101"}, {"n_lastobstacle", "4"}});
  const auto coins = thingsAhead(*page, kCoin), obstacles = thingsAhead(*page, kObstacle);
  ASSERT_THAT(coins, SizeIs(24));
  ASSERT_THAT(obstacles, SizeIs(6));
  // With these settings every fourth coin faces an obstacle: 24 coins give 6, beside coins 0, 4,
  // 8, 12, 16 and 20, at the same x but in the other lane.
  for (int i = 0; const Node* obstacle : obstacles) {
    const Node* coin = coins[4 * i++];
    EXPECT_EQ(obstacle->getPositionX(), coin->getPositionX());
    EXPECT_NE(obstacle->getPositionY(), coin->getPositionY());
  }
}

TEST_F(Runner, TheRunWaitsInTheBackgroundAndKeepsItsSpeed) {
  open(kJungle, {{"use_obstacle", "false"}, {"vel_game", "500"}});
  game.goToBackground();
  game.comeToForeground();
  EXPECT_FALSE(page->isPersonaggioRunning()) << "only a tap starts it";

  // The first five frames are left out of the measurement, so that a run just started or resumed
  // has got going.
  const auto pixelsInASecond = [&] {
    game.step(5);
    const float before = scrolled();
    game.step(60);
    return scrolled() - before;
  };
  tap();
  // The speed from the data is scaled by 720 / 900, so 500 becomes 400 pixels a second.
  EXPECT_NEAR(pixelsInASecond(), 500 * 720 / 900, 1);
  const float place = scrolled();
  game.goToBackground();
  EXPECT_FALSE(page->isPersonaggioRunning());
  game.comeToForeground();
  EXPECT_EQ(scrolled(), place);
  EXPECT_NEAR(pixelsInASecond(), 500 * 720 / 900, 1);

  ASSERT_TRUE(game.waitUntil([&] { return game.hasReportedEnd(); }, 60));
  // Coming back resumes a run that was under way, but must not start a finished one again.
  game.goToBackground();
  game.comeToForeground();
  EXPECT_FALSE(page->isPersonaggioRunning());
}

TEST_F(Runner, ComingBackDuringACrashDoesNotCrashAgain) {
  open(kFarm);
  crash();
  // The page goes away while the hit still holds up the run. A second after its return it must be
  // running, with the hit heard only once.
  game.goToBackground();
  game.comeToForeground();
  game.wait(1);
  EXPECT_EQ(game.sounds.count(kFarm.hitSound), 1);
  EXPECT_TRUE(page->isPersonaggioRunning());
}

TEST_F(Runner, UnsoundDataNeverTrapsTheChild) {
  // 1e-30 stands beside 0 because a check for zero alone would let it through. The trace names
  // only the first field of each entry, so the telling one goes first.
  const DataFields kUnsound[] = {{{"vel_game", "0"}},
                                 {{"n_tot_sfondi", "-1"}},
                                 {{"coins_distance_x", "0"}},
                                 {{"coins_distance_x", "1e-30"}},
                                 {{"spr_obstacle_colpito", ""}, {"percentage_obstacle", "101"}},
                                 {{"bg_sfondo1", "no.jpg"}, {"spr_coin", ""}, {"brum_skel", "no.skel"}}};
  for (const DataFields& changes : kUnsound) {
    SCOPED_TRACE(changes[0].first + " " + changes[0].second);
    open(kJungle, changes);
    tap();
    EXPECT_TRUE(game.waitUntil([&] { return !page->isRunning(); }, 90));
    EXPECT_TRUE(game.hasReportedEnd());
  }
}

TEST_F(Runner, TheTractorScattersLeavesAndIsHeardUntilThePageIsGone) {
  open(kFarm);
  ASSERT_TRUE(steerUntil(kCoin, [&] { return game.sounds.count(kFarm.coinSound) > 0; }));
  game.wait(0.3f);
  ASSERT_THAT(findAll<ParticleSystem>(*page), SizeIs(1));
  EXPECT_GT(findAll<ParticleSystem>(*page)[0]->particleCount(), 3);

  ASSERT_TRUE(game.waitUntil([&] { return game.hasReportedEnd(); }, 60));
  game.wait(3);
  EXPECT_THAT(findAll<ParticleSystem>(*page), IsEmpty());
  EXPECT_TRUE(SoundLog::playing("tractor_runner.mp3"));
  // This reference would keep the page alive, and the tractor's sound with it, so it has to go
  // before the way back to the hub.
  page = nullptr;
  ASSERT_EQ(goBackToHub(game), "");
  EXPECT_FALSE(SoundLog::playing("tractor_runner.mp3"));
}

// Runner is already a Test, so only the parameter interface is added; TestWithParam would bring in
// a second Test.
class EveryRunner : public Runner, public WithParamInterface<RunnerGame> {};

TEST_P(EveryRunner, ACleanRunTakesEveryCoinWithSceneryAllTheWay) {
  open(GetParam());
  EXPECT_THAT(game.host.screens(), ElementsAre("Runner " + GetParam().world));
  const auto coins = thingsAhead(*page, kCoin);
  // After each frame, points one pixel inside the left and right edges must lie on some panel, so
  // a gap in the scenery shows up as soon as it enters the window.
  game.afterFrame = [&] {
    for (const Vec2& edge : {Vec2{1, 700}, Vec2{1279, 700}}) {
      ASSERT_THAT(page->getWorldLayer()->getChildren(),
                  Contains(Truly([&](const auto& panel) { return panel->containsWorldPoint(edge); })));
    }
  };
  steerUntil(kCoin, [&] { return game.hasReportedEnd(); });
  EXPECT_THAT(coins, Each(Property(&Node::isVisible, false)));
  EXPECT_EQ(game.sounds.count(GetParam().coinSound), coins.size());
  game.wait(1.6f);
  EXPECT_GT(page->getPersonaggio()->getBoundingBox().minX(), 1280);
}

TEST_P(EveryRunner, AnObstacleHoldsUpTheRunForAMoment) {
  open(GetParam());
  const Node* obstacle = crash();
  const float place = scrolled();
  const int jumps = game.sounds.count("jump.mp3");
  game.wait(0.2f);
  EXPECT_NEAR(page->getPersonaggio()->getRotation(), 30, 1);
  // Not all obstacles have a child to show in their place after a hit. Where there is one, it must
  // stay opaque while the obstacle itself turns transparent.
  if (!obstacle->getChildren().empty()) {
    EXPECT_EQ(obstacle->getOpacity(), 0);
    EXPECT_EQ(obstacle->getChildren()[0]->getOpacity(), 255);
  }
  // This tap falls into the halt and must do nothing: 0.6 seconds after the hit the world has not
  // moved, and by 1.2 seconds it has.
  tap();
  game.wait(0.4f);
  EXPECT_EQ(scrolled(), place);
  EXPECT_EQ(game.sounds.count("jump.mp3"), jumps);

  game.wait(0.6f);
  EXPECT_GT(scrolled(), place);
  EXPECT_FALSE(obstacle->isVisible());
  EXPECT_EQ(page->getPersonaggio()->getRotation(), 0);
  // By now the page has to be back at its normal place and scale, whatever the hit did to them.
  EXPECT_EQ(page->getPosition(), Vec2(0, 0));
  EXPECT_EQ(page->getScale(), 1);
  if (!GetParam().hitSound.empty()) {
    EXPECT_EQ(game.sounds.count(GetParam().hitSound), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryRunner, Values(kFarm, kJungle, kRestaurant, kSavana),
                         [](const auto& info) { return info.param.world; });

}  // namespace
}  // namespace fennimo
