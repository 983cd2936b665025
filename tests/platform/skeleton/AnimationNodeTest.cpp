/*
 * Plays the animations of a small toy skeleton and checks where its hand ends up, which listeners
 * are called and what is drawn. Most tests drive the node directly with update, which makes the
 * times exact; others put it on the stage and let frames run. The hand rests at (150, 0), on an
 * arm that turns about (100, 0), and most expected positions follow from that.
 */
#include "skeleton/AnimationNode.h"

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "support/Screenshot.h"
#include "support/Stage.h"
#include "support/Toy.h"

namespace skeleton {
namespace {

using namespace engine;
using testing::ElementsAre;

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "at " << arg.x << ", " << arg.y;
  return distance(arg, Vec2(x, y)) < 0.05f;
}

struct Skeleton : testing::Test {
  // The toy's files must be on the stage before the node is created from them. The node is
  // declared after the stage, so it is released first.
  Skeleton() {
    addToySkeleton(stage);
    toy = create<AnimationNode>("toy.json", "toy.atlas");
  }
  Vec2 hand() const { return toy->bonePosition("hand"); }

  Stage stage;
  RefPtr<AnimationNode> toy;
};

TEST_F(Skeleton, CanBeMeasuredBeforeItsFirstFrame) {
  EXPECT_THAT(hand(), IsAt(150, 0));
  EXPECT_EQ(toy->getBoundingBox(), (Rect{{-20, -10}, {210, 70}}));
  toy->setSkin("party");
  EXPECT_EQ(toy->getBoundingBox(), (Rect{{-40, -10}, {230, 120}}));
  EXPECT_FLOAT_EQ(toy->durationOf("chime"), 0.5f);

  const auto parent = create<Node>();
  parent->setPosition(500, 300);
  parent->setScale(2);
  parent->addChild(toy)->setScaleX(-1);
  // Mirrored by its own scale and doubled by its parent's: 500 - 2 * 150 = 200.
  EXPECT_THAT(toy->boneWorldPosition("hand"), IsAt(200, 300));
  EXPECT_THAT(toy->bonePositionIn(*parent, "hand"), IsAt(-150, 0));
  EXPECT_EQ(toy->getBoundingBox().minX(), -190);
}

TEST_F(Skeleton, FollowsItsKeys) {
  const struct {
    const char* animation;
    Vec2 handHalfway;
  } cases[] = {
      {"raise", {135.36f, 35.36f}}, {"dip", {135.36f, -35.36f}}, {"slide", {150, 30}}, {"hop", {150, 0}},
      {"creep", {150, 31.54f}},     {"late", {150, 0}},          {"grow", {200, 0}},
  };
  for (const auto& [animation, expected] : cases) {
    // No mix duration is set, so each animation takes over track 0 at once and starts from its
    // beginning, with nothing left of the one before. For "raise" the arm is at 45 degrees
    // halfway: 100 + 50 * 0.7071 = 135.36.
    toy->play(0, animation);
    toy->update(0.5f);
    EXPECT_THAT(hand(), IsAt(expected.x, expected.y)) << animation;
  }
}

TEST_F(Skeleton, HigherTracksOverrideOnlyWhatTheyKeyAndHoldUntilCleared) {
  toy->play(5, "dip");
  toy->play(0, "raise");
  toy->play(2, "slide");
  toy->play(3, "fade");
  stage.show(toy);
  stage.wait(3);
  // Track 5 wins the arm's turn although it was started first: "dip" points the hand down to (100,
  // -50), and "slide" on track 2 still adds its 60.
  EXPECT_THAT(hand(), IsAt(100, 10));
  EXPECT_TRUE(toy->slotPoints("sail").empty());
  EXPECT_EQ(toy->currentAnimation(5), "dip");
  EXPECT_EQ(toy->getNumberOfRunningActions(), 0);

  toy->clearTrack(5);
  toy->clearTrack(3);
  // No update comes between: clearing a track shows in the pose at once, and "raise" on track 0
  // now gives 50 + 60.
  EXPECT_THAT(hand(), IsAt(100, 110));
  EXPECT_EQ(toy->slotPoints("sail").size(), 4u);
  EXPECT_EQ(toy->currentAnimation(5), "");
}

TEST_F(Skeleton, ALoopCanEndWithItsRound) {
  toy->loop(0, "slide");
  toy->update(2.25f);
  // The third round is at 0.25 here. It plays on to its end and holds there, so 2.5 gives 30 and
  // 3.25 gives 60. Track 4 is empty, which must do no harm.
  toy->stopLooping(0);
  toy->stopLooping(4);
  toy->update(0.25f);
  EXPECT_THAT(hand(), IsAt(150, 30));
  toy->update(0.75f);
  EXPECT_THAT(hand(), IsAt(150, 60));
}

TEST_F(Skeleton, CompletesOnceAndNeverAfterBeingReplaced) {
  std::vector<std::string> heard;
  toy->play(0, "raise", [&] { heard.push_back("replaced early"); });
  toy->play(0, "raise", [&] {
    // Both tracks end in the same update. Clearing track 1 from here must silence its listener,
    // though its animation is finished too. The next line replaces the track whose listener is
    // running, and that listener still uses its captures afterwards.
    toy->clearTrack(1);
    toy->play(0, "slide", [&] { heard.push_back("second"); });
    heard.push_back("first");
  });
  toy->play(1, "grow", [&] { heard.push_back("cleared in its last frame"); });
  toy->update(1);
  EXPECT_THAT(heard, ElementsAre("first"));
  toy->update(1);
  toy->update(1);
  EXPECT_THAT(heard, ElementsAre("first", "second"));
}

TEST_F(Skeleton, TellsEventsEachRoundUntilTheListenerLeaves) {
  std::vector<std::string> heard;
  toy->setEventListener([&](const std::string& name) {
    // The listener removes itself during its fifth call, then still notes that name; the sixth
    // event finds nobody.
    if (heard.size() == 4) toy->setEventListener(nullptr);
    heard.push_back(name);
  });
  toy->loop(0, "chime");
  stage.show(toy);
  stage.wait(3);
  EXPECT_THAT(heard, ElementsAre("ding", "dong", "end", "ding", "dong"));
}

TEST_F(Skeleton, GlidesBetweenAnimationsButNotIntoItsFirst) {
  toy->setMixDuration(0.2f);
  toy->play(0, "late");
  toy->update(1);
  EXPECT_THAT(hand(), IsAt(150, 60));
  toy->play(0, "chime");
  // An animation on an empty track starts without a glide. On track 0 the hand goes from 60 to 0
  // in 0.2 seconds, so it is at 30 after half of that.
  toy->play(1, "chime");
  toy->update(0.1f);
  EXPECT_THAT(hand(), IsAt(150, 30));
  toy->update(0.1f);
  EXPECT_THAT(hand(), IsAt(150, 0));
}

TEST_F(Skeleton, ABoneStaysWhereItIsPut) {
  toy->setScaleX(-1);
  toy->play(0, "raise");
  toy->update(1);
  toy->setBoneOffset("hand", toy->boneOffsetToReach("hand", {-130, 70}));
  toy->update(1);
  EXPECT_THAT(toy->boneWorldPosition("hand"), IsAt(-130, 70));
  // Offsets are in the frame of the parent bone. The mirrored target is (130, 70) in the skeleton,
  // (30, 20) away from the raised hand at (100, 50); undoing the arm's quarter turn makes that
  // (20, -30).
  EXPECT_THAT(toy->boneOffset("hand"), IsAt(20, -30));
}

TEST_F(Skeleton, CopesWithUnknownNames) {
  bool completed = false;
  toy->play(0, "juggle", [&] { completed = true; });
  toy->loop(1, "juggle");
  toy->setSkin("tuxedo");
  toy->setBoneOffset("tail", {1, 1});
  toy->update(0.01f);
  EXPECT_TRUE(completed);
  EXPECT_THAT(toy->bonePosition("tail"), IsAt(0, 0));
  EXPECT_TRUE(toy->slotOutline("pocket").empty());
  EXPECT_THAT(takeBadAssets(), ElementsAre("toy.json"));
}

TEST_F(Skeleton, NeedsAllItsFiles) {
  // Keeps the toy's atlas from its size line on, but names a picture that does not exist. The
  // picture is then reported, not the atlas.
  stage.addFixture("blind.atlas", "nowhere.png" + std::string(kToyAtlas.substr(kToyAtlas.find("\nsize"))));
  stage.addFixture("empty.skel", "");
  EXPECT_FALSE(create<AnimationNode>("absent.json", "toy.atlas"));
  EXPECT_FALSE(create<AnimationNode>("toy.json", "absent.atlas"));
  EXPECT_FALSE(create<AnimationNode>("toy.json", "blind.atlas"));
  EXPECT_FALSE(create<AnimationNode>("empty.skel", "toy.atlas"));
  EXPECT_THAT(takeBadAssets(), ElementsAre("absent.atlas", "absent.json", "empty.skel", "nowhere.png"));
}

TEST_F(Skeleton, DrawsItsPicturesHoweverTheyArePacked) {
  const Color red(255, 0, 0), blue(0, 0, 255);
  toy->setPosition(300, 300);
  toy->setSkin("party");
  stage.show(toy);
  const Image picture = screenshot();
  EXPECT_EQ(colorAt(picture, {290, 300}), red);
  EXPECT_EQ(colorAt(picture, {310, 300}), blue);
  EXPECT_EQ(colorAt(picture, {270, 400}), red);
  EXPECT_EQ(colorAt(picture, {290, 400}), blue);
  EXPECT_EQ(colorAt(picture, {310, 400}), kBlack);
  EXPECT_EQ(colorAt(picture, {455, 305}), red);

  toy->setOpacity(128);
  toy->play(0, "fade");
  toy->update(0.5f);
  // Opacity 128 of 255 and a fade that is halfway multiply to a quarter: 255 becomes about 64 on
  // black.
  EXPECT_TRUE(isNear(colorAt(screenshot(), {290, 300}), {64, 0, 0}));
}

TEST_F(Skeleton, InstancesShareOneDrawCallButNotTheirPose) {
  const auto crowd = create<Node>();
  for (int i = 0; i < 30; ++i) {
    crowd->addChild(create<AnimationNode>("toy.json", "toy.atlas"))->setPosition(30 * i, 100);
  }
  crowd->getChildren()[10]->setScale(0.2f);
  crowd->addChild(toy)->play(0, "raise");
  stage.show(crowd);
  stage.wait(1.1f);
  EXPECT_EQ(drawFrame(), 1);
  EXPECT_THAT(crowd->childrenOfType<AnimationNode>()[0]->bonePosition("hand"), IsAt(150, 0));
}

}  // namespace
}  // namespace skeleton
