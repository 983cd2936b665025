/*
 * Runs the life of a modal panel. `onEnter` parks `panel_` outside, starts the slide and the veil
 * and then calls `beginModal`. A close only starts the way out; restoring the volumes, telling the
 * caller and ending the modal state sit in `onExit`, so they also happen when something else
 * removes the layer.
 */
#include "PLOVA/layers/PLOVA_PanelLayer.h"

#include "PLOVA/host/PLOVA_AudioEngine.h"
#include "PLOVA/host/StoreKeys.h"
#include "PLOVA/layers/ModalLook.h"

namespace fennimo {
namespace {

constexpr float kVeilSeconds = 0.25f;
constexpr float kDuckedVolume = 0.1f;

/// Leaves alone what the user has switched off.
void setVolumes(float music, float effects) {
  auto& audio = PLOVA_AudioEngine::sharedInstance();
  if (!store().get(keys::kMusicDisabled)) audio.setBackgroundMusicVolume(music);
  if (!store().get(keys::kSfxDisabled)) audio.setEffectsVolume(effects);
}

}  // namespace

bool PLOVA_PanelLayer::init() {
  if (!PLOVA_Layer::init()) return false;
  enableSingleTouch();
  backGray_ = addChild(modal::makeVeil(getScreenSize()));
  // Clear at first; without `enableBckGray_` nothing here fades it in, so it stays unseen.
  backGray_->setOpacity(0);
  return true;
}

void PLOVA_PanelLayer::onEnter() {
  PLOVA_Layer::onEnter();
  panel_->setPosition(positionPanelOut_);
  if (enablePanelAnimationOnEnter_) runAnimationOnEnter();
  if (turnDownVolume_) setVolumes(kDuckedVolume, kDuckedVolume);
  beginModal();
}

void PLOVA_PanelLayer::onExit() {
  if (turnDownVolume_) setVolumes(PLOVA_AudioEngine::kMusicVolume, PLOVA_AudioEngine::kEffectsVolume);
  closed_(this);
  endModal(enabledManageKeyBackOnExit_);
  PLOVA_Layer::onExit();
}

void PLOVA_PanelLayer::onKeyReleased(Key key) {
  if (key == Key::Back) runCloseAnimationAndRemove();
}

void PLOVA_PanelLayer::runAnimationOnEnter() {
  if (enableBckGray_) backGray_->runAction(sineInOut(fadeIn(kVeilSeconds)));
  modal::slideIn(*panel_, positionPanelIn_, elasticForceIn_);
}

void PLOVA_PanelLayer::runCloseAnimationAndRemove() {
  if (std::exchange(closing_, true)) return;
  setInputPaused(true);
  // A close within the first 0.25 s meets the veil still fading in, and two fades would fight over
  // its opacity.
  backGray_->stopAllActions();
  if (enableBckGray_) backGray_->runAction(sineInOut(fadeOut(kVeilSeconds)));
  modal::slideOutAndRemove(*panel_, positionPanelOut_, *this);
}

}  // namespace fennimo
