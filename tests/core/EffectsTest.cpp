/*
 * Runs the page effects that accompany the mascot and checks what they leave behind. Each test
 * gets a fresh stage holding one page and a mascot whose state machine is running; it fires an
 * effect, advances the stage's clock, and reads children, positions, animations or logged sounds.
 * The waits fall between the phases of an effect, so changing a duration can fail a test here.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/Layout.h"
#include "core/effects/Earthquake.h"
#include "core/effects/FeedEffect.h"
#include "core/effects/FollowBone.h"
#include "core/effects/IdleExpressions.h"
#include "core/effects/Mascots.h"
#include "engine/base/Log.h"
#include "engine/scene/Layer.h"
#include "support/SoundLog.h"
#include "support/Stage.h"

namespace fennimo {
namespace {

class Effects : public testing::Test {
 protected:
  Effects() { mascot->startFSM(); }

  // The order matters: the page needs the stage, and the mascot needs the page.
  Stage stage;
  SoundLog sounds;
  Layer* page = stage.show(create<Layer>());
  BruminoObject* mascot = addMascot(
      *page, {.skeleton = "skin_CERCHIO_Farm", .skin = "border collie", .scale = 0.2f, .at = {0.5f, 0.5f}});
};

TEST_F(Effects, CrumbsBurstFromTheMouthAndClearThemselvesAway) {
  playFeedEffect(*page, *mascot);
  playFeedEffect(*page, *mascot, kDefaultFeedColors, true);

  const auto crumbs = page->childrenOfType<Sprite>();
  // Both bursts are counted together, but only one of them may crunch. Nothing has stepped yet, so
  // the crumbs are still at the mouth.
  ASSERT_EQ(crumbs.size(), 24u);
  EXPECT_LT(distance(crumbs[0]->getPosition(), mascot->getSkeleton()->boneWorldPosition("bocca")), 0.1f);
  EXPECT_NEAR(crumbs[0]->getScale() * crumbs[0]->getContentSize().height, 0.03f * 720, 0.1f);
  EXPECT_EQ(sounds.count("crunch"), 1);
  stage.wait(1.1f);
  EXPECT_TRUE(page->childrenOfType<Sprite>().empty());
  EXPECT_TRUE(takeBadAssets().empty());
}

TEST_F(Effects, APropFollowsItsBoneUnlessItIsBusyOrLetGo) {
  Node* shelf = page->addChild(create<Node>());
  // The halved parent makes the hat's local coordinates differ from world ones, so the follower
  // has to convert between them.
  shelf->setScale(0.5f);
  Sprite* hat = addSprite(*shelf, "btn_back.png", {});
  const auto offBone = [&] {
    const Rect box = hat->getWorldBoundingBox();
    // Measures from the middle of the hat's bottom edge, which the half-height offset should set
    // on the bone.
    return distance(box.origin + box.size.at(0.5f, 0), mascot->getSkeleton()->boneWorldPosition("CAPPELLO"));
  };
  followBone(*hat, *mascot, {.bone = "CAPPELLO", .offset = {0, 0.5f}, .yieldsToActions = true});

  mascot->runAction(moveBy(1, {200, 0}));
  stage.wait(0.5f);
  EXPECT_LT(offBone(), 0.1f);
  // The mascot covers 200 units a second. While the hat is busy it falls about 100 behind; 0.7 s
  // later its 0.6 s delay is over and it has caught up.
  hat->runAction(delay(0.6f));
  stage.wait(0.5f);
  EXPECT_GT(offBone(), 50);
  stage.wait(0.2f);
  EXPECT_LT(offBone(), 0.1f);

  stopFollowingBone(*hat);
  mascot->setPosition(0, 0);
  stage.step();
  EXPECT_GT(offBone(), 50);
}

TEST_F(Effects, WhenIdleWaitsForTheMascotAndCallsOnce) {
  // Keeps a random expression from making the mascot busy again during the wait.
  mascot->setRandomIdleEnabled(false);
  mascot->handleInput(INPUT_NO);
  int calls = 0;
  whenIdle(*page, *mascot, [&] {
    EXPECT_TRUE(mascot->isIdle());
    ++calls;
  });
  EXPECT_EQ(calls, 0);
  stage.wait(6);
  EXPECT_EQ(calls, 1);
}

TEST_F(Effects, AnEarthquakeLeavesThePageAsItWas) {
  runEarthquake(*page, 0.8f);
  stage.wait(0.9f);
  EXPECT_EQ(sounds.count("terremoto"), 1);
  EXPECT_EQ(page->getScale(), 1);
  // Now 1.25 s in, the page is enlarged and displaced; by 2.75 s both must be exactly undone.
  stage.wait(0.35f);
  EXPECT_FLOAT_EQ(page->getScale(), 1.08f);
  EXPECT_NE(page->getPositionX(), 0);
  stage.wait(1.5f);
  EXPECT_EQ(page->getScale(), 1);
  EXPECT_EQ(page->getPosition(), Vec2(0, 0));
}

TEST_F(Effects, AnIdleExpressionPlaysOnceWithItsVoiceAndOnlyTheFullSetHasTheSecondDoubt) {
  skeleton::AnimationNode& skeleton = *mascot->getSkeleton();
  const auto expressionsOf = [&](int choices) {
    std::set<std::string> seen;
    // So many draws make it practically certain that each possible expression turns up.
    for (int i = 0; i < 200; ++i) {
      playIdleExpression(skeleton, choices);
      seen.insert(std::string(skeleton.currentAnimation(BruminoObject::kBodyTrack)));
    }
    return seen;
  };
  EXPECT_EQ(expressionsOf(kIdleExpressions - 1).count("doubtful_2"), 0u);
  EXPECT_EQ(expressionsOf(kIdleExpressions).size(), 7u);
  EXPECT_EQ(sounds.played().size(), 400u);

  sounds.clear();
  playIdleExpression(skeleton, 1);
  EXPECT_EQ(skeleton.currentAnimation(BruminoObject::kBodyTrack), "smile_1");
  EXPECT_EQ(sounds.count("sound_pimbo_happy_"), 1);
  stage.wait(skeleton.durationOf("smile_1") + 0.1f);
  EXPECT_EQ(skeleton.currentAnimation(BruminoObject::kBodyTrack), "idle_breath");
}

}  // namespace
}  // namespace fennimo
