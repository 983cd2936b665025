/*
 * Runs an endless strip of banners on a ring of buttons, of which five are placed around the
 * current one. `step` is the basis of all movement: it turns the ring by one without shifting what
 * is on screen, and `slideTo` then animates the strip until the new current banner is in the
 * middle. A timer, a drag and a swipe all drive these two. A touch stops the timer and its slide,
 * and the end of the touch starts the timer again.
 */
#include "PLOVA/panels/PLOVA_Store_LoopScroll.h"

#include <algorithm>
#include <cmath>

#include "PLOVA/controls/SwipeGestureRecognizer.h"
#include "PLOVA/panels/Fit.h"

namespace fennimo {
namespace {

/// The placeholders, by their offset from the current banner.
constexpr int kReach = 2;
// These must stay distinct buttons, which is why `init` fills the ring to at least this many.
constexpr int kOffsets[] = {-2, -1, 0, 1, 2};

// Shared by the first delay and the repeating move, so `stopAutoMove` cancels whichever is
// pending.
constexpr int kAutoMoveTag = 100;
constexpr int kSlideTag = 101;
constexpr float kSnapSeconds = 0.2f;

}  // namespace

PLOVA_Store_LoopScroll::PLOVA_Store_LoopScroll(Size size, std::vector<Banner> banners, bool shipped)
    : banners_(std::move(banners)), shipped_(shipped) {
  setContentSize(size);
}

bool PLOVA_Store_LoopScroll::init() {
  std::vector<Banner> loaded;
  for (const Banner& banner : banners_) {
    if (addBanner(banner)) loaded.push_back(banner);
  }
  // With no banner or just one there is nothing to turn, so neither touches, updates nor the timer
  // are set up.
  if (loaded.empty()) return true;
  if (loaded.size() == 1) {
    placeHolder(0).setVisible(true);
    return true;
  }
  // Adds whole rounds, which keeps the order intact where the ring closes. Two banners give six
  // buttons, and three also give six.
  while (objects_.size() < std::size(kOffsets)) {
    for (const Banner& banner : loaded) {
      if (!addBanner(banner)) return false;
    }
  }
  setupPlaceHolder();

  addChild(create<SwipeGestureRecognizer>(SwipeGesture::kLeft | SwipeGesture::kRight,
                                          callback(this, &PLOVA_Store_LoopScroll::didSwipe)));
  // Touches are not swallowed, so the banner under the finger can still be pressed.
  listenForTouches({.swallow = false});
  scheduleUpdate();
  // The repeating move begins with its own delay of 4 seconds, so the first slide comes after
  // about 7.
  runAfter(
      3, [this] { startAutoMove(); }, kAutoMoveTag);
  return true;
}

bool PLOVA_Store_LoopScroll::addBanner(const Banner& banner) {
  auto* button = addChild(create<StoreButton>(banner, shipped_));
  if (!button) return false;
  const Size size = getContentSize();
  fitHeight(*button, 0.88f * size.height);
  button->setAnchorPoint({0.5f, 1});
  button->setPosition(size.at(0.5f, 0.98f));
  button->setVisible(false);
  // The title is a child of the scaled button. The inverse scale cancels that, so the font size is
  // in the strip's own units.
  button->addTitle({.fontSize = 0.075f * size.height,
                    .maxCharacters = 55,
                    .maxWidth = button->getContentSize().width,
                    .scale = 1 / button->getScale()});
  objects_.push_back(button);
  return true;
}

void PLOVA_Store_LoopScroll::setupPlaceHolder() {
  placeHolder(0).setVisible(true);
  // The inner neighbours come first, because each button is placed against the one nearer the
  // middle.
  for (const int offset : {-1, -2, 1, 2}) attachPlaceHolder(offset);
}

StoreButton& PLOVA_Store_LoopScroll::placeHolder(int offset) const {
  const int count = static_cast<int>(objects_.size());
  // Adding `count` keeps the index from going negative: with 6 buttons and `current_` 0, offset -2
  // gives 4.
  return *objects_[(current_ + offset + count) % count];
}

void PLOVA_Store_LoopScroll::attachPlaceHolder(int offset) {
  const int side = offset > 0 ? 1 : -1;
  const Rect neighbour = placeHolder(offset - side).getBoundingBox();
  StoreButton& button = placeHolder(offset);
  const float apart =
      (neighbour.size.width + button.getBoundingBox().size.width) / 2 + 0.025f * getContentSize().width;
  button.setPositionX(neighbour.middle().x + side * apart);
  button.setVisible(true);
}

void PLOVA_Store_LoopScroll::step(int direction) {
  // Must come before the turn. With exactly five buttons, the one hidden here is the same one that
  // `attachPlaceHolder` shows again at the other end.
  placeHolder(-direction * kReach).setVisible(false);
  const int count = static_cast<int>(objects_.size());
  current_ = (current_ + direction + count) % count;
  attachPlaceHolder(direction * kReach);
}

void PLOVA_Store_LoopScroll::slideTo(int offset, float seconds) {
  for (int i = 0; i < std::abs(offset); ++i) step(offset > 0 ? 1 : -1);
  // Measured after the steps, so it is the way that the new current banner still has to go.
  const float dx = getContentSize().width / 2 - placeHolder(0).getPositionX();
  // An unfinished slide would add its remaining movement to the new one.
  for (const auto& button : objects_) button->stopActionByTag(kSlideTag);
  for (const int place : kOffsets)
    placeHolder(place).runAction(sineInOut(moveBy(seconds, {dx, 0})), kSlideTag);
}

void PLOVA_Store_LoopScroll::centerPlaceHolders() {
  const auto fromMiddle = [this](int offset) {
    return std::abs(placeHolder(offset).getPositionX() - getContentSize().width / 2);
  };
  // The banner nearest the middle wins. If that is the current one, the offset is 0 and the strip
  // just slides back.
  slideTo(std::ranges::min(kOffsets, {}, fromMiddle), kSnapSeconds);
}

void PLOVA_Store_LoopScroll::startAutoMove() {
  runAction(repeatForever(sequence(delay(4), call([this] { slideTo(1, 0.65f); }))), kAutoMoveTag);
}

void PLOVA_Store_LoopScroll::stopAutoMove() {
  stopAllActionsByTag(kAutoMoveTag);
  for (const auto& button : objects_) button->stopActionByTag(kSlideTag);
}

bool PLOVA_Store_LoopScroll::onTouchBegan(const Touch& touch) {
  // Only one finger at a time moves the strip.
  if (touching_ || !containsWorldPoint(touch.location)) return false;
  touching_ = true;
  swiped_ = false;
  stopAutoMove();
  return true;
}

void PLOVA_Store_LoopScroll::onTouchMoved(const Touch& touch) {
  // After a swipe the slide moves the banners, and the finger must not push them as well.
  if (swiped_) return;
  if (std::abs(touch.location.x - touch.startLocation.x) > 0.1f * getContentSize().width) dropPresses();
  for (const int offset : kOffsets) {
    StoreButton& button = placeHolder(offset);
    button.setPositionX(button.getPositionX() + touch.delta().x);
  }
}

void PLOVA_Store_LoopScroll::onTouchEnded(const Touch&) {
  touching_ = false;
  // A swipe has already started its own slide.
  if (!swiped_) centerPlaceHolders();
  startAutoMove();
}

void PLOVA_Store_LoopScroll::update(float) {
  if (!touching_) return;
  const float middle = placeHolder(0).getPositionX();
  // During a drag, the neighbour takes over once the current banner's middle leaves the strip, so
  // new banners keep being attached ahead of the finger. `middle` is read once, so there is at
  // most one step a frame.
  if (middle > getContentSize().width) step(-1);
  if (middle < 0) step(1);
}

void PLOVA_Store_LoopScroll::didSwipe(const SwipeGesture& swipe) {
  swiped_ = true;
  dropPresses();
  // A swipe to the left brings in the banner on the right.
  slideTo(swipe.direction == SwipeGesture::kLeft ? 1 : -1, kSnapSeconds);
}

/// A banner moves with the finger, which therefore never leaves it.
void PLOVA_Store_LoopScroll::dropPresses() {
  for (const auto& button : objects_) button->setIsPressed(false);
}

}  // namespace fennimo
