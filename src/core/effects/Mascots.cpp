/*
 * Creates, dresses and places mascots, and steers them through queued inputs, so that a request
 * made at a busy moment waits instead of getting lost.
 */
#include "core/effects/Mascots.h"

namespace fennimo {

RefPtr<BruminoObject> makeMascot(const std::string& skeletonFile, const std::string& atlasFile,
                                 const std::string& skin) {
  const auto mascot = create<BruminoObject>(skeletonFile, atlasFile);
  // Callers use the result unchecked, so a failed load yields a mascot without files, and the skin
  // is skipped.
  if (!mascot) return create<BruminoObject>("", "");
  if (!skin.empty()) mascot->getSkeleton()->setSkin(skin);
  return mascot;
}

BruminoObject* addMascot(Node& parent, const MascotPlacement& placement) {
  const auto mascot = makeMascot(placement.skeleton + ".skel", placement.skeleton + ".atlas", placement.skin);
  return placeMascot(parent, mascot, placement);
}

BruminoObject* placeMascot(Node& parent, const RefPtr<BruminoObject>& mascot,
                           const MascotPlacement& placement) {
  mascot->setScale(placement.scale);
  mascot->setPosition(parent.getContentSize().at(placement.at));
  mascot->setMirrored(placement.mirrored);
  return parent.addChild(mascot, placement.z);
}

void cheer(BruminoObject& mascot) { mascot.nextInput(BruminoObject::happynessAnimation()); }

void startDancing(BruminoObject& mascot) {
  mascot.setRandomIdleEnabled(false);
  queueDance(mascot);
}

void queueDance(BruminoObject& mascot) {
  // Refused inputs are queued in the order of these calls, so the first part must be asked for
  // first.
  mascot.nextInput(INPUT_DANCE1);
  mascot.nextInput(INPUT_DANCE2);
}

void whenIdle(Node& waiter, const BruminoObject& mascot, std::function<void()> then) {
  if (mascot.isIdle()) return then();
  // Each look sets the next timer. A mascot that turns idle after 0.7 s is noticed at 1 s, and a
  // shorter idle spell between two looks goes unnoticed.
  waiter.runAfter(0.5f, [&waiter, &mascot, then = std::move(then)] { whenIdle(waiter, mascot, then); });
}

}  // namespace fennimo
