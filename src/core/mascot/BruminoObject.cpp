/*
 * Runs the mascot as a state machine. An accepted input leads through `handleInput` and `enter` to
 * `perform`, which plays the state's animation; when that ends, the state's follow-up input takes
 * the same path. Refused inputs from `nextInput` wait until `enter` reaches an idle or sleeping
 * state. Touches move eyes and muzzle beside all this, without changing the state. Apart from
 * overlays, inputs are refused until one of the start methods has run.
 */
#include "core/mascot/BruminoObject.h"

#include <algorithm>
#include <cmath>

#include "PLOVA/host/PLOVA_AudioEngine.h"
#include "core/mascot/BruminoState.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"

namespace fennimo {
namespace {

using Kind = BruminoState::Kind;

constexpr float kMixSeconds = 0.12f;
constexpr int kEyesIntervalMs = 150;
// Lets `onTouchEnded` see whether a reset is already pending.
constexpr int kFaceResetTag = 9875;
constexpr std::string_view kRootBone = "root";
constexpr std::string_view kMuzzleBone = "bone_muso";
/// In skeleton units. The muzzle drifts for as long as the finger moves, and must stay on the face.
constexpr float kMuzzleReach = 60;

/// Where to look, by the angle in radians from the finger to a mascot that faces left.
struct Gaze {
  float from;
  float to;
  BruminoInput eyes;
};
// Both ends are exclusive, so an angle right on a border, or beyond 3.1 either way, leaves the
// eyes as they are.
constexpr Gaze kGazes[] = {
    {-3.1f, -1.8f, INPUT_EYE_3}, {-1.8f, -0.8f, INPUT_EYE_2}, {-0.8f, 0.3f, INPUT_EYE_1},
    {0.3f, 1.3f, INPUT_EYE_5},   {1.3f, 3.1f, INPUT_EYE_4},
};

// The states in which queued inputs are taken up and the countdown to a random expression runs.
bool idles(const BruminoState& state) { return state.kind == Kind::Idle || state.kind == Kind::Asleep; }

}  // namespace

bool BruminoObject::init() {
  if (!PLOVA_SkeletonNode::init()) return false;
  getSkeleton()->setMixDuration(kMixSeconds);
  actionNode_ = addChild(create<Node>());
  return true;
}

// The state machine.

void BruminoObject::start(BruminoInput idleState) { enter(*BruminoState::of(idleState)); }

bool BruminoObject::handleInput(BruminoInput input) {
  // Overlays come first and leave `state_` alone, so they work in any state and even before the
  // start.
  if (const BruminoState* named = BruminoState::of(input); named && named->kind == Kind::Overlay) {
    perform(*named);
    return true;
  }
  const BruminoState* next = state_ ? state_->handleInput(input) : nullptr;
  if (!next) return false;

  if (state_->loops) getSkeleton()->stopLooping(kBodyTrack);
  // Back in idle, this is the expression just shown, which `idle` compares with its next draw.
  oldState_ = state_;
  enter(*next);
  return true;
}

void BruminoObject::nextInput(BruminoInput input) {
  if (!handleInput(input)) nextInputsList_.push_back(input);
}

BruminoInput BruminoObject::happynessAnimation() {
  constexpr BruminoInput kHappy[] = {INPUT_HAPPY1, INPUT_HAPPY2, INPUT_HAPPY3, INPUT_WINK};
  return randomOf(kHappy);
}

BruminoInput BruminoObject::getState() const { return state_ ? state_->input : INPUT_NONE; }

void BruminoObject::startWalking() {
  walking_ = true;
  handleInput(INPUT_WALK);
}

void BruminoObject::stopWalking() {
  walking_ = false;
  getSkeleton()->clearTrack(kWalkTrack);
}

void BruminoObject::enter(const BruminoState& state) {
  // Set before the queue is read, because `handleInput` below asks the new state.
  state_ = &state;
  idleCountdown_.reset();
  if (idles(state) && !nextInputsList_.empty()) {
    // Taken off before it is handled, since `handleInput` may come back to `enter` and read the
    // queue again.
    const BruminoInput queued = nextInputsList_.front();
    nextInputsList_.pop_front();
    // If accepted, the nested `enter` has already performed the next state, and playing the idle
    // animation now would cover it. If refused even here, the input is dropped.
    if (handleInput(queued)) return;
  }
  perform(state);
}

void BruminoObject::perform(const BruminoState& state) {
  skeleton::AnimationNode& skeleton = *getSkeleton();
  for (const int track : {kEyesTrack, kArmsTrack}) {
    if (state.clears.contains(track)) skeleton.clearTrack(track);
  }
  if (state.loops) {
    skeleton.loop(state.track, state.animation);
  } else {
    // The callback holds the state that was played, not `state_`, because an overlay is never the
    // current state. Looping states have no such end and get no callback.
    skeleton.play(state.track, state.animation, [this, &state] {
      // Must precede the follow-up, or it would wipe out an animation that the follow-up starts on
      // the same track.
      if (state.clearsOwnTrack) getSkeleton()->clearTrack(state.track);
      if (state.then != INPUT_NONE) handleInput(state.then);
    });
  }
  if (!state.voice.kind.empty()) PLOVA_AudioEngine::sharedInstance().playEffect(state.voice.pickFile());
}

void BruminoObject::update(float /*seconds*/) {
  if (state_ && idles(*state_)) idle();
}

void BruminoObject::idle() {
  const bool awake = state_->kind != Kind::Asleep;
  // Switching off the random expressions concerns only a mascot that is awake; a sleeping one goes
  // on.
  if (awake && !randomIdleEnabled_) {
    idleCountdown_.reset();
    return;
  }
  // Counted in frames: 200 to 300 of them, or about 3.3 to 5 s at 60 frames a second.
  if (!idleCountdown_) idleCountdown_ = 200 + 100 * randomUnit();
  if (--*idleCountdown_ > 0) return;

  // Rather than repeat itself, it draws again on the next frame.
  const BruminoInput expression = randomOf(state_->expressions);
  // After a wink the next expression is not a wink. The spent countdown stays at or below zero
  // until `enter` resets it, hence the new draw on the next frame. Asleep, repeats are allowed.
  if (!awake || !oldState_ || oldState_->input != expression) handleInput(expression);
}

// Watching the finger.

bool BruminoObject::onTouchBegan(const Touch& touch) {
  PLOVA_SkeletonNode::onTouchBegan(touch);
  // The first finger is watched until it lifts or is cancelled; others are ignored meanwhile.
  if (trackedTouchId_ == kNoTouch) trackedTouchId_ = touch.id;
  return true;
}

void BruminoObject::onTouchMoved(const Touch& touch) {
  PLOVA_SkeletonNode::onTouchMoved(touch);
  if (touch.id != trackedTouchId_ || !eyesEnabled_) return;
  const long long now = std::llround(Clock::now() * 1000);
  if (lastEyesUpdateMs_ && now - *lastEyesUpdateMs_ < kEyesIntervalMs) return;

  lastEyesUpdateMs_ = now;
  // Cancels a reset left over from the previous touch, which would otherwise straighten the face
  // in the middle of this one.
  actionNode_->stopAllActions();
  turnEyesTo(touch.location);
  leanMuzzleTo(touch.location);
}

void BruminoObject::onTouchEnded(const Touch& touch) {
  PLOVA_SkeletonNode::onTouchEnded(touch);
  if (touch.id != trackedTouchId_) return;
  trackedTouchId_ = kNoTouch;
  if (!actionNode_->hasAction(kFaceResetTag))
    actionNode_->runAfter(
        1, [this] { resetFace(); }, kFaceResetTag);
}

void BruminoObject::onTouchCancelled(const Touch& touch) {
  PLOVA_SkeletonNode::onTouchCancelled(touch);
  if (touch.id == trackedTouchId_) trackedTouchId_ = kNoTouch;
}

// Asks the state whether it allows the look, but bypasses `enter`, so the current state, the queue
// and the countdown stay untouched.
void BruminoObject::glance(BruminoInput eyes) {
  if (const BruminoState* look = state_ ? state_->handleInput(eyes) : nullptr) perform(*look);
}

void BruminoObject::turnEyesTo(Vec2 finger) {
  const Vec2 place = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
  const Vec2 away = place - finger;
  // A finger straight ahead gives 0 and `INPUT_EYE_1`, on either side, because mirroring flips x.
  // One straight above gives about -1.57 and `INPUT_EYE_2`.
  const float angle = std::atan2(away.y, isMirrored() ? -away.x : away.x);
  for (const Gaze& gaze : kGazes) {
    if (gaze.from < angle && angle < gaze.to) glance(gaze.eyes);
  }
}

void BruminoObject::leanMuzzleTo(Vec2 finger) {
  skeleton::AnimationNode& skeleton = *getSkeleton();
  if (!skeleton.hasBone(kRootBone)) return;

  const Size window = winSize();
  const Vec2 towards = finger - skeleton.boneWorldPosition(kRootBone);
  const auto pull = [](float share) { return std::clamp(share * 0.9f, -0.2f, 0.2f); };
  // A finger 30 % of the width away pulls by 0.27, capped at 0.2; in a window 1000 high that is a
  // step of 0.2 × 0.02 × 1000 = 4.
  const Vec2 step =
      Vec2(pull(towards.x / window.width), pull(towards.y / window.height)) * 0.02f * window.height;
  const Vec2 offset = skeleton.boneOffsetToReach(kMuzzleBone, skeleton.boneWorldPosition(kMuzzleBone) + step);
  // Steps add up from one move to the next, so the total is cut to the reach with its direction
  // kept: {90, 120}, 150 long, becomes {36, 48}.
  skeleton.setBoneOffset(kMuzzleBone, normalized(offset) * std::min(length(offset), kMuzzleReach));
}

void BruminoObject::resetFace() {
  // Disabled eyes are left alone, but the muzzle returns in any case.
  if (eyesEnabled_) glance(INPUT_EYE_0);
  getSkeleton()->setBoneOffset(kMuzzleBone, {0, 0});
}

}  // namespace fennimo
