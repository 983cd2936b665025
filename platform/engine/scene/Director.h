#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"

namespace engine {

/// Runs the scenes, one frame at a time.
class Director {
 public:
  static Director& instance();

  /// In pixels. Set once, before the first scene is built.
  Size getWinSize() const { return winSize_; }
  void setWinSize(Size size) { winSize_ = size; }

  /// The scene on stage (during a transition, the arriving one); it is set before its `onEnter`.
  Scene* getRunningScene() const { return running_; }
  /// Puts `scene` on stage at the end of this frame, or of the next when called between frames.
  void replaceScene(RefPtr<Scene> scene, std::optional<Transition> transition = {});
  bool isInTransition() const { return leaving_ != nullptr; }

  /// Moves the game on by `kFrameSeconds`. While stopped it only does the work posted to the main thread.
  void step();
  void draw(Renderer& renderer);
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }

  /// Asks the frame loop to end the program.
  void end() { ended_ = true; }
  bool hasEnded() const { return ended_; }
  /// Takes the scenes off stage and lets go of them.
  void shutDown();

  /// Keeps `node` alive until the frame ends.
  void keepForFrame(RefPtr<Node> node) { kept_.push_back(std::move(node)); }

 private:
  void switchScene();
  void stepTransition();
  void endTransition();
  void dismiss(RefPtr<Scene> scene);
  void releaseKept();

  Size winSize_{1280, 720};
  RefPtr<Scene> running_;
  RefPtr<Scene> next_;
  RefPtr<Scene> leaving_;
  std::optional<Transition> nextTransition_;
  Transition transition_;
  float transitionSeconds_ = 0;
  std::vector<RefPtr<Node>> kept_;
  bool sceneDismissed_ = false;
  bool animating_ = true;
  bool ended_ = false;
};

/// The window's size in pixels.
inline Size winSize() { return Director::instance().getWinSize(); }

}  // namespace engine
