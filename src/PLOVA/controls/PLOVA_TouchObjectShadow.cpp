/*
 * Makes a dark copy of the picture on the first call and from then on only fades that same sprite
 * in and out.
 */
#include "PLOVA/controls/PLOVA_TouchObjectShadow.h"

namespace fennimo {

void PLOVA_TouchObjectShadow::showShadow() {
  constexpr int kOpacity = 60;
  shown_ = true;
  if (shadow_) return shadow_->runAction(easeInOut(fadeTo(0.1f, kOpacity), 2));

  shadow_ = addChild(makeSprite(getfilename()), -1);
  shadow_->setAnchorPoint({0, 0});
  shadow_->setPosition(getContentSize().at(0.02f, -0.02f));
  shadow_->setOpacity(0);
  shadow_->runAction(spawn(tintTo(0.1f, {20, 20, 20}), fadeTo(0.1f, kOpacity)));
}

void PLOVA_TouchObjectShadow::hideShadow() {
  // The exchange makes a repeated hide, or one before the first show, do nothing, so shadow_ is
  // set here.
  if (std::exchange(shown_, false)) shadow_->runAction(easeInOut(fadeTo(0.1f, 1), 2));
}

}  // namespace fennimo
