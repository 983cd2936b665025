#pragma once

#include <deque>
#include <optional>

#include "PLOVA/controls/PLOVA_SkeletonNode.h"
#include "core/mascot/BruminoInput.h"

namespace fennimo {

struct BruminoState;

/// The mascot. A page dresses and places it, starts its state machine, and from then on sends it inputs.
/// Left alone it pulls a face now and then, and its eyes and muzzle follow the child's finger.
class BruminoObject : public PLOVA_SkeletonNode {
 public:
  /// The skeleton's tracks.
  enum Track { kBodyTrack = 0, kEyesTrack = 1, kArmsTrack = 2, kWalkTrack = 3, kCapeTrack = 5 };

  using PLOVA_SkeletonNode::PLOVA_SkeletonNode;
  bool init() override;

  /// Starts the state machine, or starts it over: standing, curled up asleep, curled up awake, or afraid.
  void startFSM() { start(INPUT_IDLE); }
  void startCloseFSM() { start(INPUT_CLOSE_IDLE); }
  void startCloseAwakeFSM() { start(INPUT_CLOSE_IDLE_AWAKE); }
  void startAfraidFSM() { start(INPUT_AFRAID_IDLE); }

  /// Acts on `input` now. False, and nothing happens, if the current state refuses it. Inputs for the arms,
  /// the bite and the walk play on top of any state and are never refused.
  bool handleInput(BruminoInput input);
  /// Like `handleInput`, but a refused input waits in a queue until the mascot is idle again.
  void nextInput(BruminoInput input);
  void clearNextInput() { nextInputsList_.clear(); }
  /// One of the four ways to be pleased with a right answer.
  static BruminoInput happynessAnimation();

  /// The input that names the current state; `INPUT_NONE` before the start.
  BruminoInput getState() const;
  /// Whether it just stands and breathes.
  bool isIdle() const { return getState() == INPUT_IDLE; }

  /// Whether it pulls faces by itself while idle.
  bool getRandomIdleEnabled() const { return randomIdleEnabled_; }
  void setRandomIdleEnabled(bool enabled) { randomIdleEnabled_ = enabled; }
  /// Whether the eyes and the muzzle follow the finger.
  bool getEyesEnabled() const { return eyesEnabled_; }
  void setEyesEnabled(bool enabled) { eyesEnabled_ = enabled; }

  /// Raises the walking flag and starts the legs, on top of the current state.
  void startWalking();
  /// Lowers the walking flag and stops the legs.
  void stopWalking();
  /// A flag for the page's own use.
  bool getWalking() const { return walking_; }
  void setWalking(bool walking) { walking_ = walking; }
  /// The number of its path ("percorso") in a maze, for the page's own use.
  int getIdPercorso() const { return idPercorso_; }
  void setIdPercorso(int id) { idPercorso_ = id; }

  void update(float seconds) override;
  /// Claims every touch, on the skeleton or not, in order to watch it.
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

 private:
  void start(BruminoInput idleState);
  void enter(const BruminoState& state);
  void perform(const BruminoState& state);
  void idle();
  void glance(BruminoInput eyes);
  void turnEyesTo(Vec2 finger);
  void leanMuzzleTo(Vec2 finger);
  void resetFace();

  const BruminoState* state_ = nullptr;
  const BruminoState* oldState_ = nullptr;
  std::deque<BruminoInput> nextInputsList_;
  std::optional<float> idleCountdown_;  ///< Frames to the next random expression; drawn when needed.
  std::optional<long long> lastEyesUpdateMs_;
  RefPtr<Node> actionNode_;  ///< Keeps the face's timer apart from the page's actions.
  int trackedTouchId_ = kNoTouch;
  int idPercorso_ = 0;
  bool randomIdleEnabled_ = true;
  bool eyesEnabled_ = true;
  bool walking_ = false;
};

}  // namespace fennimo
