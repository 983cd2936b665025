/*
 * Turns touches into a press look, a tap sound and, in switch mode, a change of state. Touch
 * events and setSwitchState both end in showPressed, which swaps in the overlay if there is one
 * and otherwise animates the button itself. These animations share one tag, so a new look replaces
 * the running one and a press can tell that a look is still in progress. They aim at the stored
 * scale and colour at rest, not at the current ones, so repeated presses do not add up.
 */
#include "PLOVA/controls/PLOVA_Button.h"

#include <algorithm>

#include "PLOVA/host/PLOVA_AudioEngine.h"
#include "engine/scene/Director.h"

namespace fennimo {
namespace {

constexpr int kLookTag = 12;
constexpr int kLabelTag = 967283;

/// Where a label's middle goes, as a fraction of the button's width.
float labelFraction(HAlign alignment) {
  // Left and right are small shifts from the centre, because the label that setText makes is
  // nearly as wide as the button. On a button 200 wide the box is 188 and a left label's middle
  // lies at 111, so its left edge is at 17.
  return alignment == HAlign::Left ? 1 / 1.8f : alignment == HAlign::Right ? 1 / 2.2f : 0.5f;
}

}  // namespace

PLOVA_Button::PLOVA_Button(const std::string& image, const std::string& overlay, std::string soundTap)
    : PLOVA_TouchObject(image), soundTap_(std::move(soundTap)) {
  if (!overlay.empty()) overlay_ = addChild(create<Sprite>(overlay));
  if (!overlay_) return;
  overlay_->setAnchorPoint({0, 0});
  overlay_->setVisible(false);
}

// The scale is taken here, so one set later is lost when the next release animates back to the
// stored scale.
void PLOVA_Button::onEnter() {
  restScale_ = {getScaleX(), getScaleY()};
  PLOVA_TouchObject::onEnter();
}

void PLOVA_Button::setSwitchState(bool on) {
  if (on == switchState_) return;
  switchState_ = on;
  // The look follows only in switch mode, so setSwitchModality(true) must come before a call that
  // should show.
  if (switchModality_) showPressed(on);
}

void PLOVA_Button::setText(const RefPtr<PLOVA_LabelTTF>& label, HAlign alignment) {
  removeChildByTag(kLabelTag);
  label->setPosition(getContentSize().at(labelFraction(alignment), 0.5f) + Vec2{0, label->getVOffset()});
  label->toUpper();
  label->showShadow();
  addChild(label, 1, kLabelTag);
}

void PLOVA_Button::setText(const std::string& text, const _csFont& font, float size, HAlign alignment) {
  const Size box{0.94f * getContentSize().width, 0};
  const auto label = create<PLOVA_LabelTTF>(text, font, size, true, box, alignment);
  label->setColor(labelColor_);
  setText(label, alignment);
}

void PLOVA_Button::eventPressedInternal(const Touch&) {
  // While a look is still running, a press makes no sound and does not turn the switch.
  if (hasAction(kLookTag)) return;
  if (!noSound_)
    PLOVA_AudioEngine::sharedInstance().playEffect(soundTap_.empty() ? "tap2_fase1.mp3" : soundTap_);
  if (switchModality_) {
    setSwitchState(!switchState_);
  } else {
    showPressed(true);
  }
}

void PLOVA_Button::eventReleasedInternal(const Touch&) {
  // The second half of the tap belongs to the default sound; a custom sound plays only on the
  // press.
  if (!noSound_ && soundTap_.empty()) PLOVA_AudioEngine::sharedInstance().playEffect("tap2_fase2.mp3");
  if (!switchModality_) showPressed(false);
}

void PLOVA_Button::eventCancelledInternal(const Touch&) {
  if (!switchModality_) showPressed(false);
}

void PLOVA_Button::showPressed(bool pressed) {
  if (!overlay_) return pressed ? animPressed() : animReleased();
  overlay_->setVisible(pressed);
  // The image comes back fully opaque, whatever opacity it had before the press.
  setOpacity(pressed ? 0 : 255);
}

void PLOVA_Button::animPressed() {
  // A big button shrinks less, or its edge would jump away from under the finger.
  const Size size = getContentSize();
  // In a window 1024 wide the limit is 256. A 200 x 100 button at scale 1.5 has an extent of 300
  // and shrinks to 0.985 of its scale at rest; at scale 1 it shrinks to 0.95.
  const float extent = std::max(size.width, size.height) * std::max(restScale_.x, restScale_.y);
  const Vec2 shrunk = restScale_ * (extent > winSize().width / 4 ? 0.985f : 0.95f);
  switch (effect_) {
    case enumPressEffect::Darken:
      // setSwitchState can darken the button again while it is still brightening. The stored
      // colour is kept then, or a half-dark one would pass for the colour at rest.
      if (!restColor_) restColor_ = getColor();
      return runLook(tintTo(0.05f, {restColor_->r - 100, restColor_->g - 100, restColor_->b - 100}));
    case enumPressEffect::Shrink: return runLook(scaleTo(0.05f, shrunk.x, shrunk.y));
    case enumPressEffect::ElasticShrink: return runLook(elasticOut(scaleTo(0.1f, shrunk.x, shrunk.y)));
    case enumPressEffect::None: return;
  }
}

void PLOVA_Button::animReleased() {
  switch (effect_) {
    case enumPressEffect::Darken:
      // The colour is forgotten only once it is fully restored; after that the next press takes up
      // whatever colour the button has by then.
      if (restColor_) runLook(sequence(tintTo(0.05f, *restColor_), call([this] { restColor_.reset(); })));
      return;
    case enumPressEffect::Shrink: return runLook(scaleTo(0.1f, restScale_.x, restScale_.y));
    case enumPressEffect::ElasticShrink:
      return runLook(elasticOut(scaleTo(0.1f, restScale_.x, restScale_.y)));
    case enumPressEffect::None: return;
  }
}

void PLOVA_Button::runLook(ActionPtr look) {
  stopActionByTag(kLookTag);
  runAction(std::move(look), kLookTag);
}

}  // namespace fennimo
