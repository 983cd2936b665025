/*
 * Runs actions and timers on a node of a live stage, a sixtieth of a second per frame, and checks
 * order, timing and final values. Callback actions write numbers into a shared list, which shows
 * what ran and in which order. The first step after runAction applies the action at time zero,
 * which is why some tests step one frame more than the moment they look at.
 */
#include "engine/actions/Actions.h"

#include <gmock/gmock.h>

#include "support/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Actions : public testing::Test {
 protected:
  ActionPtr note(int what) {
    return call([this, what] { notes.push_back(what); });
  }

  std::vector<int> notes;
  Stage stage;
  Node* root = stage.show(create<Node>());
  Node* node = root->addChild(create<Node>());
};

TEST_F(Actions, FirstApplyOnTheNextFrameAndWaitForTheStage) {
  const auto offStage = create<Node>();
  offStage->runAction(note(3));
  root->runAction(call([this] { node->runAction(note(2)); }));
  node->runAction(note(1));
  EXPECT_TRUE(notes.empty());
  stage.step();
  EXPECT_THAT(notes, ElementsAre(1));
  stage.step();
  EXPECT_THAT(notes, ElementsAre(1, 2));
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
  EXPECT_EQ(offStage->getNumberOfRunningActions(), 1);
  root->addChild(offStage);
  stage.step();
  EXPECT_THAT(notes, ElementsAre(1, 2, 3));
}

TEST_F(Actions, EndExactlyOnTheirTargetUnderEveryEase) {
  using Ease = ActionPtr (*)(ActionPtr);
  const Ease eases[] = {
      sineIn,
      sineInOut,
      exponentialOut,
      backOut,
      backInOut,
      bounceOut,
      [](ActionPtr action) { return elasticOut(std::move(action), 0.4f); },
      [](ActionPtr action) { return easeInOut(std::move(action), 0.5f); },
  };
  for (const Ease ease : eases) {
    // Floats cannot hold these starts exactly, so merely adding up steps could miss the targets;
    // the last step has to land on them. The fade takes 0.2 s of the 0.33 and must hold 77 from
    // then on.
    node->setPosition(0.1f, 1e4f / 3);
    node->setScale(0.37f);
    node->setRotation(350);
    node->setOpacity(255);
    node->runAction(ease(spawn(jumpTo(0.33f, {123.456f, 0.7f}, 50, 3), scaleTo(0.33f, 1.1f),
                               rotateTo(0.33f, 0.3f), fadeTo(0.2f, 77), tintTo(0.33f, {1, 2, 3}))));
    stage.wait(0.4f);
    EXPECT_EQ(node->getPosition(), Vec2(123.456f, 0.7f));
    EXPECT_EQ(node->getScale(), 1.1f);
    EXPECT_EQ(node->getRotation(), 0.3f);
    EXPECT_EQ(node->displayedTint(), Color(1, 2, 3, 77));
  }
}

TEST_F(Actions, EasesHaveTheirShape) {
  // Gives x after `frame` sixtieths of a second from a fresh start. For easeIn with rate 2, frame
  // 15 is a quarter of the way: 0.25 squared is 0.0625, thus 6.25 of 100.
  const auto atFrame = [this](int frame, ActionPtr action) {
    node->stopAllActions();
    node->setPosition(0, 0);
    node->runAction(std::move(action));
    stage.step(frame + 1);
    return node->getPositionX();
  };
  const auto move = [] { return moveBy(1, {100, 0}); };
  EXPECT_NEAR(atFrame(15, easeIn(move(), 2)), 6.25, 0.01);
  EXPECT_NEAR(atFrame(15, easeOut(move(), 2)), 50, 0.01);
  EXPECT_NEAR(atFrame(45, easeInOut(move(), 2)), 87.5, 0.01);
  EXPECT_NEAR(atFrame(20, sineOut(move())), 50, 0.01);
  // At 0.2 s the swing is 2^-2 times sin(90°), a quarter past the target, hence 125.
  EXPECT_NEAR(atFrame(12, elasticOut(move(), 0.4f)), 125, 0.01);
  EXPECT_NEAR(atFrame(30, bounceOut(move())), 76.5625, 0.01);
  EXPECT_LT(atFrame(20, backIn(move())), 0);
  EXPECT_GT(atFrame(40, backOut(spawn(move(), fadeIn(1)))), 100);
}

TEST_F(Actions, MovesAddUpAndFollowAnOutsideShift) {
  node->runAction(moveTo(1, {100, 0}));
  node->runAction(moveBy(0.5f, {0, 40}));
  stage.wait(0.25f);
  // A move that set positions outright would wipe out this shift and the other move's share.
  node->setPositionX(node->getPositionX() + 1000);
  stage.wait(1);
  EXPECT_LT(distance(node->getPosition(), Vec2(1100, 40)), 0.01);
}

TEST_F(Actions, SplinesPassThroughTheirPoints) {
  node->runAction(catmullRomTo(1, {{0, 0}, {10, 50}, {80, 5}}));
  // Two stretches share the second equally, so the middle point is due 30 frames in.
  stage.step(31);
  EXPECT_LT(distance(node->getPosition(), Vec2(10, 50)), 0.01);
  stage.wait(1);
  EXPECT_EQ(node->getPosition(), Vec2(80, 5));
}

TEST_F(Actions, ReversedUndoesASequence) {
  auto there = sequence(sineIn(moveBy(0.2f, {8, 4})), spawn(scaleBy(0.2f, 2), rotateBy(0.1f, 400)), hide(),
                        tintBy(0.1f, -200, 0, 0));
  // Made before `there` is moved away below. It tints by +200, shows the node, shrinks and turns
  // it back, then moves by (-8, -4), taking 0.5 s like the way there.
  auto back = there->reversed();
  node->runAction(sequence(std::move(there), std::move(back)));
  stage.wait(1.1f);
  EXPECT_EQ(node->nodeToParent() * Vec2(1, 1), Vec2(1, 1));
  EXPECT_EQ(node->getColor(), kWhite);
  EXPECT_TRUE(node->isVisible());
}

TEST_F(Actions, RepeatsNestAndMayEndASequenceWithoutEnd) {
  auto opening = sequence(sequence(), repeat(sequence(delay(0.1f), note(1)), 3));
  EXPECT_NEAR(opening->duration(), 0.3, 1e-6);
  node->runAction(sequence(std::move(opening), repeatForever(sequence(delay(1), note(2)))));
  stage.wait(2.5f);
  EXPECT_THAT(notes, ElementsAre(1, 1, 1, 2, 2));

  notes.clear();
  node->stopAllActions();
  // An endless repeat of something that takes no time runs once a frame; otherwise the first frame
  // would not end.
  node->runAction(repeatForever(note(3)));
  stage.step(2);
  EXPECT_THAT(notes, ElementsAre(3, 3));
}

TEST_F(Actions, ACallbackMayRemoveItsOwnNode) {
  const int nodes = Node::liveCount();
  // note(1) takes no time and still runs in the frame of the removal; the delay after it needs
  // another frame, which the removed node does not get. `node` dangles from then on.
  node->runAction(sequence(delay(0.1f), removeSelf(), note(1), delay(0.001f), note(2)));
  node->runAfter(0.1f, [this] { notes.push_back(3); });
  stage.wait(1);
  EXPECT_THAT(notes, ElementsAre(1));
  EXPECT_EQ(Node::liveCount(), nodes - 1);
}

TEST_F(Actions, TagsMayRepeat) {
  node->runAction(note(1), 7);
  node->runAction(note(2), 7);
  // Stops the older of the two alone.
  node->stopActionByTag(7);
  EXPECT_TRUE(node->hasAction(7));
  stage.step();
  EXPECT_THAT(notes, ElementsAre(2));
}

TEST_F(Actions, TimersFireAfterEachIntervalWithoutDrift) {
  int ticks = 0;
  // 0.11 s is 6.6 frames. 660 frames are 11 s and give 100 ticks, while rounding the interval up
  // to 7 frames would give 94.
  node->schedule("tick", 0.11f, [&] { ++ticks; });
  stage.step(6);
  EXPECT_EQ(ticks, 0);
  stage.step(654);
  EXPECT_EQ(ticks, 100);

  node->scheduleOnce("once", 0, [&] { node->unschedule("tick"); });
  stage.wait(1);
  EXPECT_EQ(ticks, 100);
  EXPECT_FALSE(node->isScheduled("once"));
}

}  // namespace
}  // namespace engine
