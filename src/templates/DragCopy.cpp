/*
 * Keeps one drag's state: the copy, its original and the deadline of a wrong hover. `lift` fills
 * it, and `detach` clears it all, also for `discard` and `flyBack`. Positions are compared in
 * window coordinates, as copy and original may have different parents.
 */
#include "templates/DragCopy.h"

#include "engine/base/Clock.h"
#include "engine/scene/Director.h"

namespace fennimo {
namespace {

constexpr double kWrongHoverSeconds = 0.5;
constexpr float kScreenWidthsPerSecond = 3;
constexpr int kFlightZ = 10;

Vec2 worldPosition(const Node& node) { return node.getParent()->convertToWorldSpace(node.getPosition()); }

}  // namespace

bool DragCopy::lift(Node& page, Node& original, const Look& look, const Touch& touch) {
  copy_ = create<PLOVA_TouchObjectShadow>(look.picture);
  if (!copy_) return false;
  original_ = &original;
  // The page hears the finger; a second one must not take the copy over.
  copy_->setDisableDispatcher(true);
  copy_->setScale(look.scale);
  copy_->setPosition(page.convertToNodeSpace(worldPosition(original)));
  page.addChild(copy_, look.z, original.getTag());
  copy_->showShadow();
  copy_->setCurrTouchId(touch.id);
  // Needs the touch id set above, since only the holding finger moves the copy.
  follow(touch);
  return true;
}

void DragCopy::follow(const Touch& touch) {
  if (isHeldBy(touch)) copy_->setPosition(copy_->getPosition() + touch.delta());
}

bool DragCopy::isNear(Vec2 world, float percent) const {
  // In a window 800 high, 5 percent means nearer than 40.
  return distance(worldPosition(*copy_), world) < winSize().height * percent / 100;
}

bool DragCopy::hover(bool overWrongTarget) {
  // The first frame over a wrong target sets the deadline, leaving clears it. When it is due it is
  // cleared too, so a copy that stays counts a fresh half second from the next frame.
  const bool due = overWrongTarget && wrongHoverDeadline_ && Clock::now() > *wrongHoverDeadline_;
  if (due || !overWrongTarget) {
    wrongHoverDeadline_.reset();
  } else if (!wrongHoverDeadline_) {
    wrongHoverDeadline_ = Clock::now() + kWrongHoverSeconds;
  }
  return due;
}

void DragCopy::glideTo(Vec2 world) {
  copy_->runAction(moveTo(0.1f, copy_->getParent()->convertToNodeSpace(world)));
}

void DragCopy::discard() { detach()->removeFromParent(); }

Node* DragCopy::detach() {
  // The page still holds the copy as its child, so the pointer outlives the cleared state.
  Node* copy = copy_;
  *this = {};
  return copy;
}

void DragCopy::flyBack(Flight flight) {
  const RefPtr<Node> original = original_;
  const Vec2 dropped = worldPosition(*copy_);
  discard();
  // An original no longer in the scene does not fly, and `onLanded` is not called.
  if (!original->getParent()) return;

  const Vec2 home = original->getPosition();
  // Measured before the original is moved: 600 across a window 1000 wide take 0.2 seconds.
  const float seconds =
      distance(worldPosition(*original), dropped) / (kScreenWidthsPerSecond * winSize().width);
  original->setPosition(original->getParent()->convertToNodeSpace(dropped));
  original->setVisible(true);
  if (flight.aboveSiblings) original->setLocalZOrder(original->getLocalZOrder() + kFlightZ);

  const auto land = [flight](Node& node) {
    if (flight.onLanded) flight.onLanded();
    if (flight.aboveSiblings) node.setLocalZOrder(node.getLocalZOrder() - kFlightZ);
  };
  original->runAction(
      sequence(flight.staysWhereDropped ? delay(0) : moveTo(seconds, home), callWithNode(land)));
}

}  // namespace fennimo
