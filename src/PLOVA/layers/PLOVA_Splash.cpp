/*
 * Chains the opening steps by callbacks: half a second after `init` the video starts, its end
 * brings up the logo, and a timer then replaces the scene. `awaitsVideo_` tells whether the bridge
 * still holds a callback into this object.
 */
#include "PLOVA/layers/PLOVA_Splash.h"

#include "PLOVA/PLOVA_GameManager.h"
#include "PLOVA/ScreenClass.h"
#include "PLOVA/host/PLOVA_Bridge.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace fennimo {
namespace {

constexpr int kLastSdkLevelWithoutFade = 22;

}  // namespace

PLOVA_Splash::~PLOVA_Splash() {
  // The bridge is shared and must not keep a callback into a layer that is gone.
  if (awaitsVideo_) PLOVA_Bridge::sharedBridge().setSelectorVideoInterrupted({});
  TextureCache::instance().remove(logoFile_);
}

bool PLOVA_Splash::init() {
  if (!Layer::init()) return false;
  addCovering("bg_white.png", 0);
  logoFile_ = fmt::format("splash{}.jpg", screenClassSuffix());
  logo_ = addCovering(logoFile_, 2);
  logo_->setOpacity(0);
  runAfter(0.5f, callback(this, &PLOVA_Splash::runSplash));
  return true;
}

Node* PLOVA_Splash::addCovering(const std::string& file, int z) {
  Sprite* picture = addChild(makeSprite(file), z);
  picture->setContentSize(winSize());
  picture->setPosition(winSize().middle());
  return picture;
}

void PLOVA_Splash::runSplash() {
  auto& bridge = PLOVA_Bridge::sharedBridge();
  bridge.startVideoPlayer();
  bridge.setSelectorVideoInterrupted(callback(this, &PLOVA_Splash::videoEndedSelector));
  awaitsVideo_ = true;
}

void PLOVA_Splash::videoEndedSelector() {
  PLOVA_Bridge::sharedBridge().setSelectorVideoInterrupted({});
  awaitsVideo_ = false;
  logo_->runAction(sequence(delay(1.f), fadeTo(0.3f, 255)));
  // This timer runs beside the logo's action: 1 s of delay, 0.3 s of fade and 3 s at full opacity,
  // 4.3 s in all.
  runAfter(1.f + 0.3f + 3.f, callback(this, &PLOVA_Splash::startGame));
}

void PLOVA_Splash::startGame() {
  auto& game = PLOVA_GameManager::current();
  const RefPtr<Scene> hub = game.getScene(game.getMainScene(), false);
  if (!hub) return;
  std::optional<Transition> fade;
  // Level 22 cuts straight to the hub, level 23 fades through white.
  if (PLOVA_Bridge::sharedBridge().getSdkLevel() > kLastSdkLevelWithoutFade)
    fade = fadeTransition(0.5f, kWhite);
  Director::instance().replaceScene(hub, fade);
}

}  // namespace fennimo
