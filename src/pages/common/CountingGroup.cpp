#include "pages/common/CountingGroup.h"

#include <algorithm>

namespace fennimo {
namespace {

/// From this many things on, they stand in two rows.
constexpr int kTwoRows = 5;
/// Neighbours overlap: each stands this many widths (or heights, row above row) from the one before.
constexpr float kSpacing = 0.7f;
/// How far the back row is shifted to the right, in widths.
constexpr float kBackRowShift = 0.5f;
/// The local z of a row; a single row stands at the back row's.
enum RowZ { kBackRow = 0, kFrontRow = 1 };

}  // namespace

void CountingGroup::setup(int count, const std::function<RefPtr<CountedThing>()>& make) {
  count_ = std::max(count, 0);
  const int front = count_ - count_ / 2;
  Size covered;
  // From the right, so that of two things at one z the left one covers the right one.
  for (int i = count_ - 1; i >= 0; --i) {
    const RefPtr<CountedThing> thing = make();
    if (!thing) continue;
    thing->setAnchorPoint({0, 0});
    const Size size = thing->getBoundingBox().size;
    const bool behind = count_ >= kTwoRows && i >= front;
    const Vec2 at = behind ? Vec2{kSpacing * size.width * (i - front) + kBackRowShift * size.width,
                                  kSpacing * size.height}
                           : Vec2{kSpacing * size.width * i, 0};
    thing->setPosition(at);
    addChild(thing, count_ >= kTwoRows && !behind ? kFrontRow : kBackRow);
    things_.push_back(thing);
    covered = {std::max(covered.width, at.x + size.width), std::max(covered.height, at.y + size.height)};
  }
  setContentSize(covered);
}

void CountingGroup::startAnimations() {
  for (const auto& thing : things_) startEyesAnimations(thing);
  startJumpAnimations();
}

void CountingGroup::startEyesAnimations(CountedThing* thing) {
  thing->runAnimEyes();
  thing->runAction(
      sequence(delay(randomBetween(6, 12)), call([this, thing] { startEyesAnimations(thing); })));
}

void CountingGroup::startJumpAnimations() {
  if (things_.empty()) return;
  CountedThing* thing = randomOf(things_);
  thing->runAnimJump();
  thing->runAction(sequence(delay(randomBetween(14, 20)), call([this] { startJumpAnimations(); })));
}

void CountingGroup::startEscapeAnimations() {
  for (const auto& thing : things_) thing->runAnimEscape();
  setGroupEnabled(false);
}

}  // namespace fennimo
