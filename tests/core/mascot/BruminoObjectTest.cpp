/*
 * Drives the mascot's state machine with inputs and finger movements, and checks the states it
 * passes through and what plays on its separate body, arms, walk and eyes tracks. An input is
 * either handled at once, and may be refused, or queued to follow the present state. Tests step
 * the stage frame by frame, collect the changes of state and compare the whole list. A start
 * method has to run first, since before it inputs are refused.
 */
#include "core/mascot/BruminoObject.h"

#include <gmock/gmock.h>

#include "core/mascot/BruminoState.h"
#include "engine/io/Files.h"
#include "support/SoundLog.h"
#include "support/Stage.h"

namespace fennimo {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

const Vec2 kPlace(640, 360);

struct Mascot : testing::Test {
  Mascot() {
    mascot->setPosition(kPlace);
    mascot->setScale(0.2f);
    // Without this, faces pulled at random would slip into the lists of states that the tests
    // expect.
    mascot->setRandomIdleEnabled(false);
    stage.show(mascot);
  }

  std::string playing(int track = BruminoObject::kBodyTrack) const {
    return std::string(mascot->getSkeleton()->currentAnimation(track));
  }
  std::string eyes() const { return playing(BruminoObject::kEyesTrack); }
  Vec2 muzzleOffset() const { return mascot->getSkeleton()->boneOffset("bone_muso"); }

  /// The states that it passes through, the present one first.
  std::vector<BruminoInput> watch(float seconds) {
    std::vector<BruminoInput> states{mascot->getState()};
    // Looks once per frame at 60 frames a second, so a state entered and left within one frame
    // goes unseen, and one that restarts itself is listed once.
    for (int frame = 0; frame < seconds * 60; ++frame) {
      stage.step();
      if (mascot->getState() != states.back()) states.push_back(mascot->getState());
    }
    return states;
  }

  // Declared before the mascot, so it is constructed first and destroyed last.
  Stage stage;
  RefPtr<BruminoObject> mascot = create<BruminoObject>("skin_CERCHIO_Farm");
};

TEST_F(Mascot, ThePackHasWhatEveryStateNeeds) {
  for (int input = INPUT_IDLE; input <= INPUT_CLOSE_NO; ++input) {
    const BruminoState* state = BruminoState::of(BruminoInput(input));
    // Works both ways: INPUT_EAT_OK must have no state, and every other input in the range must
    // have one.
    ASSERT_EQ(state == nullptr, input == INPUT_EAT_OK) << input;
    if (!state) continue;
    SCOPED_TRACE(state->name);
    mascot->getSkeleton()->play(0, state->animation);
    EXPECT_EQ(playing(), state->animation);
    // Picking may give a different file each time, so it is repeated to meet them all.
    for (int i = 0; i < 30 && !state->voice.kind.empty(); ++i)
      EXPECT_TRUE(Files::exists(state->voice.pickFile()));
    // A state has to accept its own successor and expressions, or it could not move on to them.
    EXPECT_TRUE(state->then == INPUT_NONE || state->handleInput(state->then));
    for (const BruminoInput expression : state->expressions) EXPECT_TRUE(state->handleInput(expression));
  }
}

TEST_F(Mascot, DancesThroughItsQueue) {
  EXPECT_FALSE(mascot->handleInput(INPUT_DANCE1));
  mascot->startFSM();
  EXPECT_FALSE(mascot->handleInput(INPUT_DANCE3));
  mascot->handleInput(INPUT_ARM_UP);
  // The mascot is idle, so the first queued dance starts at once and takes the raised arm down;
  // the second waits its turn.
  mascot->nextInput(INPUT_DANCE1);
  mascot->nextInput(INPUT_DANCE2);
  EXPECT_EQ(playing(BruminoObject::kArmsTrack), "");
  // The second dance goes on until told otherwise. It is also the one from which the third is
  // accepted, though idle refused it above.
  EXPECT_THAT(watch(15), ElementsAre(INPUT_DANCE1, INPUT_DANCE2));
  EXPECT_TRUE(mascot->handleInput(INPUT_DANCE3));
  EXPECT_THAT(watch(15), ElementsAre(INPUT_DANCE3, INPUT_IDLE));
}

TEST_F(Mascot, BreathesOnWhenAQueuedInputIsRefused) {
  SoundLog sounds;
  mascot->startFSM();
  mascot->handleInput(INPUT_NO);
  // Accepted into the queue, but refused when its turn comes, because the mascot is then back at
  // idle.
  mascot->nextInput(INPUT_DANCE3);
  EXPECT_THAT(sounds.played(), ElementsAre(AnyOf("sound_pimbo_no_1.mp3", "sound_pimbo_no_2.mp3")));
  EXPECT_THAT(watch(5), ElementsAre(INPUT_NO, INPUT_IDLE));
  EXPECT_EQ(playing(), "idle_breath");

  // An input must work even when no body animation is running.
  mascot->getSkeleton()->clearTrack(BruminoObject::kBodyTrack);
  EXPECT_TRUE(mascot->handleInput(INPUT_WINK));
  mascot->nextInput(INPUT_BYE);
  mascot->clearNextInput();
  EXPECT_THAT(watch(5), ElementsAre(INPUT_WINK, INPUT_IDLE));
}

TEST_F(Mascot, WaitsForFoodAndEnjoysIt) {
  mascot->startFSM();
  mascot->handleInput(INPUT_OPEN_MOUTH);
  mascot->nextInput(INPUT_MOUTH_BREATH);
  EXPECT_THAT(watch(5), ElementsAre(INPUT_OPEN_MOUTH, INPUT_MOUTH_BREATH));
  // This input can't be given directly. The mascot reaches one of its three numbered variants by
  // itself after INPUT_CHEW_OK.
  EXPECT_FALSE(mascot->handleInput(INPUT_EAT_OK));
  mascot->handleInput(INPUT_CLOSE_MOUTH_CHEWING);
  mascot->nextInput(INPUT_CHEW_OK);
  EXPECT_THAT(watch(15), ElementsAre(INPUT_CLOSE_MOUTH_CHEWING, INPUT_CHEW_OK,
                                     AnyOf(INPUT_EAT_OK1, INPUT_EAT_OK2, INPUT_EAT_OK3), INPUT_IDLE));
}

TEST_F(Mascot, OverlaysLeaveTheStateAlone) {
  mascot->startFSM();
  mascot->handleInput(INPUT_RUN);
  mascot->handleInput(INPUT_JUMP);
  EXPECT_TRUE(mascot->handleInput(INPUT_ARM_UP));
  mascot->startWalking();
  // A jump returns to the run it interrupted, not to idle, and neither the raised arm nor the walk
  // shows up as a state.
  EXPECT_THAT(watch(5), ElementsAre(INPUT_JUMP, INPUT_RUN));
  EXPECT_EQ(playing(BruminoObject::kArmsTrack), "up_right_arm_1");
  EXPECT_EQ(playing(BruminoObject::kWalkTrack), "walk");

  mascot->handleInput(INPUT_ARM_DOWN);
  mascot->stopWalking();
  stage.wait(3);
  EXPECT_EQ(playing(BruminoObject::kArmsTrack) + playing(BruminoObject::kWalkTrack), "");
}

TEST_F(Mascot, PullsFacesAfterAWhileAndNeverTheSameTwice) {
  mascot->startAfraidFSM();
  EXPECT_THAT(watch(10), ElementsAre(INPUT_AFRAID_IDLE));
  mascot->setRandomIdleEnabled(true);
  // The first face may come no sooner than about 200 frames after enabling, and by about 300,
  // which is 3.3 to 5 seconds.
  EXPECT_THAT(watch(199 / 60.f), ElementsAre(INPUT_AFRAID_IDLE));
  ASSERT_TRUE(stage.waitUntil([&] { return mascot->getState() != INPUT_AFRAID_IDLE; }, 102 / 60.f));

  const std::vector<BruminoInput> states = watch(200);
  ASSERT_GT(states.size(), 40u);
  // The list starts on a face, so faces have even indices and the idle state odd ones. Only
  // neighbouring faces must differ; a later repeat is fine.
  for (std::size_t i = 2; i < states.size(); i += 2) {
    EXPECT_EQ(states[i - 1], INPUT_AFRAID_IDLE);
    EXPECT_NE(states[i], states[i - 2]);
  }
}

TEST_F(Mascot, StirsInItsSleepWhateverItIsTold) {
  mascot->startCloseFSM();
  // The fixture turned random expressions off, yet the sleeper still stirs: this alternation
  // doesn't depend on that switch.
  const std::vector<BruminoInput> states = watch(30);
  ASSERT_GE(states.size(), 5u);
  for (std::size_t i = 0; i < states.size(); ++i) {
    EXPECT_EQ(states[i], i % 2 ? INPUT_CLOSE_EYES_OPEN : INPUT_CLOSE_IDLE);
  }
  EXPECT_TRUE(mascot->handleInput(INPUT_CLOSE_OPEN));
  EXPECT_THAT(watch(5), ElementsAre(INPUT_CLOSE_OPEN, INPUT_IDLE));
}

TEST_F(Mascot, LooksAtTheFinger) {
  mascot->startFSM();
  const std::pair<Vec2, const char*> cases[] = {
      {{-300, 0}, "occhi_1"},   {{-50, 300}, "occhi_2"},   {{200, 200}, "occhi_3"},
      {{200, -200}, "occhi_4"}, {{-200, -200}, "occhi_5"},
  };
  stage.press({10, 10});
  for (const bool mirrored : {false, true}) {
    mascot->setMirrored(mirrored);
    for (const auto& [offset, animation] : cases) {
      // Looks are rationed, so each move needs a pause before it to have an effect.
      stage.wait(0.2f);
      // Mirroring flips the offset as well, so the same animation is expected: {200, 200} becomes
      // (840, 560) plain and (440, 560) mirrored.
      stage.move(kPlace + offset * Vec2(mirrored ? -1 : 1, 1));
      EXPECT_EQ(eyes(), animation);
    }
  }
  stage.move(kPlace + Vec2(300, 0));
  EXPECT_EQ(eyes(), "occhi_5") << "too soon after the last look";
  EXPECT_TRUE(mascot->isIdle());

  mascot->handleInput(INPUT_DANCE2);
  // Dancing clears the eyes track, and the finger must not start a look on it.
  stage.slide({100, 100}, 30);
  EXPECT_EQ(eyes(), "");
}

TEST_F(Mascot, LeansItsMuzzleWithoutLosingItAndRelaxesAfterASecond) {
  mascot->startFSM();
  for (const bool mirrored : {false, true}) {
    mascot->setMirrored(mirrored);
    stage.press({1100, 300});
    stage.slide({1200, 300}, 600);
    stage.release();
    // The finger is on the right both times, but the bone's offset is in the mascot's own space,
    // so its sign turns with the mirroring.
    EXPECT_GT(muzzleOffset().x * (mirrored ? -1 : 1), 40);
    EXPECT_LT(length(muzzleOffset()), 61);

    stage.wait(0.5f);
    stage.drag({1100, 300}, {1200, 300});
    // By now at least 1.4 s have passed since the first release, but only 0.9 s since the second.
    // Another 0.2 s completes the second that the reset takes.
    stage.wait(0.9f);
    EXPECT_NE(muzzleOffset(), Vec2(0, 0)) << "the new drag put off the reset";
    stage.wait(0.2f);
    EXPECT_EQ(muzzleOffset(), Vec2(0, 0));
    EXPECT_EQ(eyes(), "occhi_0");
  }
}

TEST_F(Mascot, IgnoresTheFingerWithItsEyesOff) {
  mascot->startFSM();
  mascot->setEyesEnabled(false);
  stage.drag({100, 100}, {200, 600}, 40);
  EXPECT_EQ(muzzleOffset(), Vec2(0, 0));
  stage.wait(2);
  EXPECT_EQ(eyes(), "");
}

TEST_F(Mascot, WorksOnASkeletonOfNothing) {
  mascot = stage.show(create<BruminoObject>("", ""));
  mascot->startFSM();
  stage.drag({100, 100}, {200, 600}, 40);
  mascot->handleInput(INPUT_CHEW_OK);
  // Only the last state counts; the way there is left open.
  EXPECT_EQ(watch(1).back(), INPUT_IDLE);
}

}  // namespace
}  // namespace fennimo
