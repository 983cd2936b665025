/*
 * Carries the game through one frame after another and moves scenes on and off stage. A scene
 * handed to replaceScene waits until step has run the actions and timers, and switchScene then
 * enters it, either at once or beside the old scene while a transition poses both. Scenes that go
 * pass through dismiss, which keeps them alive until releaseKept at the end of the step.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/base/Immortal.h"
#include "engine/base/MainQueue.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Agenda.h"

namespace engine {

Director& Director::instance() { return immortal<Director>(); }

void Director::replaceScene(RefPtr<Scene> scene, std::optional<Transition> transition) {
  if (!scene) return;
  // A waiting scene that is replaced was never entered, so it needs cleanup but no onExit.
  if (next_) next_->cleanup();
  next_ = std::move(scene);
  nextTransition_ = std::move(transition);
}

void Director::step() {
  MainQueue::drain();
  if (!animating_) return;
  EventDispatcher::instance().cancelOrphans();
  Agenda::stepAll(kFrameSeconds);
  Audio::instance().update();
  // Goes before switchScene, so a new transition is drawn at its start and first advances in the
  // next frame.
  if (leaving_) stepTransition();
  if (next_) switchScene();
  releaseKept();
  // Only now has the old scene let go of its pictures, and the new one holds those that both show.
  if (std::exchange(sceneDismissed_, false)) TextureCache::instance().sceneChanged();
}

void Director::draw(Renderer& renderer) {
  if (leaving_) leaving_->visit(renderer, {});
  if (running_) running_->visit(renderer, {});
  if (leaving_ && transition_.veil.a > 0 && transition_.seconds > 0) {
    Color veil = transition_.veil;
    // The veil is strongest halfway: in a transition of 1 second it has half its alpha at 0.25,
    // all of it at 0.5 and none at 1.
    veil.a *= 1 - std::abs(2 * transitionSeconds_ / transition_.seconds - 1);
    renderer.fillRect({{}, winSize_}, {}, veil);
  }
}

void Director::shutDown() {
  dismiss(std::exchange(leaving_, nullptr));
  dismiss(std::exchange(running_, nullptr));
  dismiss(std::exchange(next_, nullptr));
  releaseKept();
}

void Director::switchScene() {
  // There is room for one leaving scene only, so a transition still under way is finished first.
  if (leaving_) endTransition();
  // Empties the slot before onEnter runs, so a scene requested from there waits for the next step.
  const RefPtr<Scene> arriving = std::exchange(next_, nullptr);
  if (nextTransition_ && running_) {
    transition_ = *std::exchange(nextTransition_, std::nullopt);
    transitionSeconds_ = 0;
    leaving_ = running_;
    transition_.pose(*leaving_, *arriving, 0);
  } else {
    dismiss(running_);
  }
  running_ = arriving;
  running_->onEnter();
  if (!leaving_) running_->onEnterTransitionDidFinish();
}

void Director::stepTransition() {
  transitionSeconds_ += kFrameSeconds;
  if (transitionSeconds_ >= transition_.seconds) return endTransition();
  transition_.pose(*leaving_, *running_, transitionSeconds_ / transition_.seconds);
}

void Director::endTransition() {
  transition_.pose(*leaving_, *running_, 1);
  dismiss(std::exchange(leaving_, nullptr));
  running_->onEnterTransitionDidFinish();
}

void Director::dismiss(RefPtr<Scene> scene) {
  if (!scene) return;
  if (scene->isRunning()) scene->onExit();
  scene->cleanup();
  keepForFrame(scene);
  sceneDismissed_ = true;
}

void Director::releaseKept() {
  // A destructor may take further nodes out of the graph.
  while (!kept_.empty()) std::exchange(kept_, {});
}

}  // namespace engine
