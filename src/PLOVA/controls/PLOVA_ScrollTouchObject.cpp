#include "PLOVA/controls/PLOVA_ScrollTouchObject.h"

namespace fennimo {
namespace {
constexpr int kLookTag = 12;
}

void PLOVA_ScrollTouchObject::eventPressedInternal(const Touch&) {
  if (!hasAction(kLookTag)) showTint({155, 155, 155});
}

void PLOVA_ScrollTouchObject::showTint(Color color) {
  if (!pressEffectEnabled_) return;
  stopActionByTag(kLookTag);
  runAction(tintTo(0.1f, color), kLookTag);
}

}  // namespace fennimo
