/*
 * Moves the game from one full screen to the next, with a curtain that hangs from the top edge or
 * with an engine transition. `runScene` sets `leaving_`, shuts input off and lets the curtain
 * fall; once it is down, `endAnimationOnExit` swaps the scene. The new page enters with the
 * dispatcher off, then opens its own curtain or waits for the engine's transition, and both ways
 * end in `handOverInput`. The dispatcher is shared between pages, so a path that skips this
 * hand-over leaves the screen without input unless the page manages it itself.
 */
#include "PLOVA/layers/PLOVA_PageLayer.h"

#include "PLOVA/PLOVA_GameManager.h"
#include "PLOVA/host/PLOVA_AudioEngine.h"
#include "PLOVA/host/PLOVA_NotifyResponse.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace fennimo {
namespace {

// Above the panels at 93 and the message box at 103, so that the curtain covers them too.
constexpr int kCurtainZOrder = 200;
constexpr float kCurtainSeconds = 1;
/// The part of the curtain's picture that is stretched over the screen.
constexpr Size kCurtainDesign{1536, 850};

Transition engineTransition(PLOVA_PageLayer::TransitionTypes type) {
  using enum PLOVA_PageLayer::TransitionTypes;
  switch (type) {
    case FlipAngular: return flipAngularTransition(0.5f, Side::Left);
    case RotoZoom: return rotoZoomTransition(0.5f);
    case SlideInLeft: return slideInTransition(1.5f, Side::Left);
    case SlideInRight: return slideInTransition(1.5f, Side::Right);
    case SlideInBottom: return slideInTransition(1.5f, Side::Bottom);
    case SlideInTop: return slideInTransition(1.5f, Side::Top);
    default: return flipAngularTransition(0.1f);
  }
}

}  // namespace

bool PLOVA_PageLayer::init() {
  if (!PLOVA_Layer::init()) return false;
  setKeyBackButtonEnabled(false);
  background_ = subscribe(kNotifyEnterBackground, callback(this, &PLOVA_PageLayer::onEnterBackground));
  foreground_ = subscribe(kNotifyEnterForeground, callback(this, &PLOVA_PageLayer::onEnterForeground));
  updatePromotion();
  return true;
}

void PLOVA_PageLayer::onEnter() {
  PLOVA_Layer::onEnter();
  EventDispatcher::instance().setEnabled(false);
  // A page told to leave before it entered keeps its falling curtain, which opening would replace.
  if (enablePageLayerAnimationOnEnter_ && !leaving_) openCurtain();
}

void PLOVA_PageLayer::onEnterTransitionDidFinish() {
  PLOVA_Layer::onEnterTransitionDidFinish();
  if (!enablePageLayerAnimationOnEnter_) handOverInput();
}

void PLOVA_PageLayer::onKeyReleased(Key key) {
  if (key == Key::Back) onBtnBackClick();
}

void PLOVA_PageLayer::onBtnBackClick() { runScene(PLOVA_GameManager::current().getMainScene()); }

void PLOVA_PageLayer::onBtnBackSubscriptionClick() { runScene(PLOVA_GameManager::kHubScene); }

void PLOVA_PageLayer::runScene(int sceneType, bool curtainOnNextPage, TransitionTypes transition) {
  nextSceneType_ = sceneType;
  enablePageLayerAnimationOnEnter_ = curtainOnNextPage;
  if (std::exchange(leaving_, true)) return;  // A curtain on its way down has only changed its goal.
  setKeyBackButtonEnabled(false);
  EventDispatcher::instance().setEnabled(false);
  if (transition == TransitionTypes::Curtain) return closeCurtain();

  if (auto scene = PLOVA_GameManager::current().getScene(sceneType, false)) {
    Director::instance().replaceScene(std::move(scene), engineTransition(transition));
  } else {
    // Cleared first, since `handOverInput` does nothing while it is set.
    leaving_ = false;
    handOverInput();
  }
}

void PLOVA_PageLayer::configTransitionScaleAndPosition() {
  if (curtain_) curtain_->removeFromParent();
  curtain_ = addChild(makeSprite("transizione.png"), kCurtainZOrder);
  curtain_->setAnchorPoint({0.5f, 1});
  const Size screen = getScreenSize();
  if (const float width = curtain_->getContentSize().width; width > 0) {
    // Width and height scale apart. A picture 768 wide is half the design, so 425 of its rows
    // stand for the design's 850; on a screen 600 high the factor is 2 * 600 / 850, about 1.41,
    // and those rows just fill it.
    curtain_->setScale(screen.width / width,
                       kCurtainDesign.width / width * screen.height / kCurtainDesign.height);
  }
  curtainDownPosition_ = screen.at(0.5f, 1);
  // Raised by its whole scaled height, the curtain has its bottom edge at the top of the screen.
  curtainUpPosition_ = curtainDownPosition_ + Vec2{0, curtain_->getBoundingBox().size.height};
}

void PLOVA_PageLayer::openCurtain() {
  configTransitionScaleAndPosition();
  curtain_->setPosition(curtainDownPosition_);
  curtain_->runAction(
      sequence(moveTo(kCurtainSeconds, curtainUpPosition_), call([this] { endAnimationOnEnter(); })));
}

void PLOVA_PageLayer::closeCurtain() {
  configTransitionScaleAndPosition();
  PLOVA_AudioEngine::sharedInstance().playEffect("transition.mp3");
  curtain_->setPosition(curtainUpPosition_);
  curtain_->runAction(sequence(delay(0.01f), moveTo(kCurtainSeconds, curtainDownPosition_),
                               call([this] { endAnimationOnExit(); })));
}

void PLOVA_PageLayer::endAnimationOnEnter() {
  handOverInput();
  // The member is emptied so that the next `configTransitionScaleAndPosition` does not remove the
  // same node again.
  std::exchange(curtain_, nullptr)->removeFromParent();
}

void PLOVA_PageLayer::endAnimationOnExit() {
  if (auto scene = PLOVA_GameManager::current().getScene(nextSceneType_, enablePageLayerAnimationOnEnter_)) {
    return Director::instance().replaceScene(std::move(scene));
  }
  // There is no such page, so this one stays.
  leaving_ = false;
  // Replaces the lowered curtain by a new one that rises; its end hands input back, as `leaving_`
  // is already false.
  openCurtain();
}

void PLOVA_PageLayer::handOverInput() {
  if (manuallyManageKeyBackAndDispatcher_ || leaving_) return;
  EventDispatcher::instance().setEnabled(true);
  reclaimBackKey();
}

}  // namespace fennimo
