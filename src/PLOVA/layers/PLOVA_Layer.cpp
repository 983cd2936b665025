/*
 * Gives layers shared touch set-up, one message box and the passing of the back key between a
 * modal layer and its parent. The box reports back through callbacks, and `mbox_` is emptied
 * before the box or the layer is taken out. `beginModal` and `endModal` work as a pair through
 * `modal_`, which the parent reads in its children to decide whether it may hear the key again.
 */
#include "PLOVA/layers/PLOVA_Layer.h"

#include <algorithm>

#include "PLOVA/host/PLOVA_NotifyResponse.h"
#include "PLOVA/layers/PLOVA_MessageBox.h"
#include "PLOVA/layers/PLOVA_PauseBox.h"
#include "engine/base/Notifications.h"

namespace fennimo {
namespace {

int priorityOf(PLOVA_Layer::DispatchPriorityMode mode) {
  return mode == PLOVA_Layer::DispatchPriorityMode::SceneGraph ? 0 : -1;
}

}  // namespace

bool PLOVA_Layer::init() {
  setKeyBackButtonEnabled(true);
  return true;
}

void PLOVA_Layer::enableSingleTouch(DispatchPriorityMode mode) {
  if (isListeningForTouches()) return;
  listenForTouches({.swallow = notPassThrough_, .priority = priorityOf(mode)});
}

void PLOVA_Layer::enableMultiTouches(DispatchPriorityMode mode) {
  if (isListeningForTouches()) return;
  multiTouches_ = true;
  listenForTouches({.swallow = false, .priority = priorityOf(mode)});
}

// Only multi-touch layers pass the touch on and claim it. A single-touch layer that doesn't
// override this declines each touch.
bool PLOVA_Layer::onTouchBegan(const Touch& touch) {
  if (multiTouches_) onTouchesBegan({&touch, 1});
  return multiTouches_;
}

void PLOVA_Layer::showMessageBox(const std::string& text, int seconds, const std::string& textAfterTimeout,
                                 bool closeLayerOnClose, bool okAfterTimeout, int tag) {
  removeMessageBox();
  // At 0 s the box gets its button at once, at 1 s or more a timer instead.
  const bool timed = seconds >= 1;
  mbox_ = create<PLOVA_MessageBox>(text, "popupmessage.png", 40, timed ? "" : "btnok.png");
  if (timed) {
    mbox_->setAutoCloseDelay(seconds, textAfterTimeout, okAfterTimeout);
    mbox_->setTimeoutSelector(callback(this, &PLOVA_Layer::eventTimeoutMessageBox));
  }
  mbox_->setClosePanelNeeded(closeLayerOnClose);
  mbox_->setClosePanelSelector(callback(this, &PLOVA_Layer::eventCloseMessageBox));
  addChild(mbox_, PLOVA_MessageBox::kZOrder, tag);
}

void PLOVA_Layer::removeMessageBox() {
  if (const auto box = std::exchange(mbox_, nullptr)) box->removeFromParent();
}

void PLOVA_Layer::showPausePanel() {
  addChild(create<PLOVA_PauseBox>(callback(this, &PLOVA_Layer::pauseBtnPlayClick),
                                  callback(this, &PLOVA_Layer::pauseBtnBackClick),
                                  callback(this, &PLOVA_Layer::pauseBtnReplayClick)),
           PLOVA_PauseBox::kZOrder, PLOVA_PauseBox::kTag);
}

void PLOVA_Layer::eventCloseMessageBox() {
  const auto box = std::exchange(mbox_, nullptr);
  if (box && box->getClosePanelNeeded()) removeFromParent(false);
}

void PLOVA_Layer::beginModal() {
  modal_ = true;
  setKeyBackButtonEnabled(true);
  if (auto* below = dynamic_cast<PLOVA_Layer*>(getParent())) below->setKeyBackButtonEnabled(false);
  postNotification(kNotifyDisablePropagateEvent);
}

// `modal_` must fall before the parent looks, or this layer, still its child, would count as open.
// With two boxes on one page, closing the first leaves the page's key off until the second goes
// too.
void PLOVA_Layer::endModal(bool returnBackKey) {
  modal_ = false;
  if (!returnBackKey) return;
  setKeyBackButtonEnabled(false);
  if (auto* below = dynamic_cast<PLOVA_Layer*>(getParent())) below->reclaimBackKey();
}

void PLOVA_Layer::reclaimBackKey() {
  setKeyBackButtonEnabled(std::ranges::none_of(childrenOfType<PLOVA_Layer>(), &PLOVA_Layer::modal_));
}

}  // namespace fennimo
