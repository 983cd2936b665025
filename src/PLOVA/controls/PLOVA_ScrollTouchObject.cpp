/*
 * Fades an item to grey on press and back to white on release or cancel; a press during a running
 * fade is skipped.
 */
#include "PLOVA/controls/PLOVA_ScrollTouchObject.h"

namespace fennimo {
namespace {
constexpr int kLookTag = 12;
}

void PLOVA_ScrollTouchObject::eventPressedInternal(const Touch&) {
  if (pressEffectEnabled_ && !hasAction(kLookTag)) animPressed();
}

void PLOVA_ScrollTouchObject::eventReleasedInternal(const Touch&) {
  if (pressEffectEnabled_) animReleased();
}

void PLOVA_ScrollTouchObject::showTint(Color color) {
  stopActionByTag(kLookTag);
  runAction(tintTo(0.1f, color), kLookTag);
}

}  // namespace fennimo
