/*
 * Runs a balance puzzle with two stacks of blocks on hanging platforms. nextStep() deals an even
 * total unequally, and the child drags top blocks across until both sides match. Each transfer
 * leads to bloccoChangePosition(), which tilts the platforms and, through scheduleCheck(), calls
 * checkCounter() a little later. left_ and right_ list the blocks bottom first, and a block's tag
 * names its side. inputEnabled_ is true from the deal until a level scale is accepted, and closes
 * off touches and further checks in between.
 */
#include "pages/savanna/LogicaGiraffaPage.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "core/Motion.h"
#include "core/effects/FeedEffect.h"

namespace fennimo {
namespace {

// A block moved across gets the platform's order less its place, so the fourth block, at place 3,
// goes to 17.
constexpr int kPlatformZ = 20;
/// A block in the finger rises above the others by this much.
constexpr int kLift = 20;
constexpr int kMascotZ = 1;

/// Where a platform holds its blocks, in its own picture: two columns of five, bottom first.
constexpr std::array<Vec2, LogicaGiraffaPage::kSlots> kSlotPlaces{{{96, 140},
                                                                   {282, 140},
                                                                   {96, 270},
                                                                   {282, 270},
                                                                   {96, 400},
                                                                   {282, 400},
                                                                   {96, 530},
                                                                   {282, 530},
                                                                   {96, 660},
                                                                   {282, 660}}};

// In the background's pixels.
constexpr Vec2 kLeftHome{836, 780};
constexpr Vec2 kRightHome{1214, 780};
constexpr Vec2 kLeafAt{1600, 600};

/// The share of the window's height by which a platform sinks for each block more than the other holds.
constexpr float kTiltPerBlock = 0.02f;
// A share of the screen's height, measured around dropPoint().
constexpr float kDropReach = 0.18f;
constexpr int kLeafStep = 3;
// Both limits on the total are even, as drawTotal() halves them to count in pairs.
constexpr int kFewest = 2;
constexpr int kPictures = 6;

/// A leaf's crumbs, then those of its three flecks.
constexpr FeedColors kLeafCrumbs{{{100, 200, 0}, {100, 200, 0}, {50, 200, 0}, {150, 200, 0}}};

}  // namespace

bool LogicaGiraffaPage::init() {
  if (!WithMascot::init()) return false;
  playTheme("maintheme_2.mp3");
  enableSingleTouch();
  loadSfondo();
  mascot_ = addMascot({.skeleton = "skin_QUADRATO_Savana",
                       .skin = "giraffa",
                       .scale = 0.1f,
                       .at = {0.26f, 0.5f},
                       .mirrored = true,
                       .z = kMascotZ});
  mascot_->startFSM();

  const float scale = getSfondo()->getScale();
  leftPlatform_ = addSprite(*this, "Logica_giraffa_platform01.png", toScreen(kLeftHome), kPlatformZ);
  rightPlatform_ = addSprite(*this, "Logica_giraffa_platform02.png", toScreen(kRightHome), kPlatformZ);
  leftPlatform_->setScale(scale);
  rightPlatform_->setScale(scale);
  leaf_ = addProp("Logica_giraffa_foglia.png", kLeafAt);

  addCelebration({.pictures = balloonSet("frutta", 6),
                  .modality = BalloonsModality::Crossing,
                  .balloonScale = 0.25f,
                  .explosionScale = 0.2f,
                  .timeSpeed = 0.6f});
  nextStep();
  trackScreen("LogicaGiraffa Savana");
  return true;
}

int LogicaGiraffaPage::drawTotal(int from, int to) {
  // Drawn in pairs, so that it is even and an odd range of one number cannot draw for ever.
  const configCounterStep pairs{.counterFrom = (from + 1) / 2, .counterTo = to / 2};
  // A range of 3 to 7 becomes 2 to 3 pairs, so the total is 4 or 6. An even total is what lets the
  // two sides be made equal.
  return 2 * drawTarget(pairs, kFewest / 2, kSlots / 2);
}

Vec2 LogicaGiraffaPage::slotOn(Side side, int i) const {
  // The place goes from the platform's picture through the world to the page, so it follows the
  // platform while that tilts. The index is clamped to the ten places.
  return convertToNodeSpace(
      getPlatform(side)->convertToWorldSpace(kSlotPlaces[std::clamp(i, 0, kSlots - 1)]));
}

Vec2 LogicaGiraffaPage::dropPoint(Side side) const {
  const Sprite& platform = *getPlatform(side);
  // The result is in world coordinates, to be compared with a touch's location directly; it lies a
  // fifth of the platform's height below its position.
  return convertToWorldSpace(platform.getPosition() - Vec2{0, 0.2f * platform.getBoundingBox().size.height});
}

float LogicaGiraffaPage::dropReach() const { return kDropReach * getScreenSize().height; }

bool LogicaGiraffaPage::nextStep() {
  if (!CounterPage::nextStep()) return false;
  left_.clear();
  right_.clear();
  leftHome_ = convertToNodeSpace(toScreen(kLeftHome));
  rightHome_ = convertToNodeSpace(toScreen(kRightHome));
  // The platforms must be stopped and back home before any block is dealt, because slotOn() reads
  // where they are now.
  leftPlatform_->stopAllActions();
  rightPlatform_->stopAllActions();
  leftPlatform_->setPosition(leftHome_);
  rightPlatform_->setPosition(rightHome_);

  const int total = drawTotal(getCounterFrom(), getCounterTo());
  int onLeft = 0;
  // Draws again while the sides are equal, so no round starts solved. With a total of 6 the left
  // side gets 0 to 6 blocks, but not 3.
  do {
    onLeft = static_cast<int>(random32() % static_cast<std::uint32_t>(total + 1));
  } while (onLeft == total - onLeft);

  // One picture is drawn for the whole round, so all the blocks look alike and only their number
  // counts.
  const std::string picture = fmt::format("Logica_giraffa_obj0{}.png", random32() % kPictures + 1);
  const float scale = getSfondo()->getScale();
  const float above = 1.2f * getScreenSize().height;
  for (int i = 0; i < total; ++i) {
    const Side side = i < onLeft ? kLeft : kRight;
    const int place = side == kLeft ? i : i - onLeft;
    const Vec2 slot = slotOn(side, place);
    Sprite* block = addSprite(*this, picture, {slot.x, convertToNodeSpace({0, above}).y});
    block->setScale(scale);
    block->setTag(side);
    blocksOf(side).emplace_back(block);
    // Blocks fall bottom first, the right side slightly later: the third one on the right, at
    // place 2, waits 0.05 + 0.3 = 0.35 seconds.
    const float wait = (side == kLeft ? 0 : 0.05f) + 0.15f * place;
    block->runAction(sequence(delay(wait), exponentialIn(moveTo(1, slot)), soundEffect("tuc.mp3")));
  }
  runAction(
      sequence(delay(2), call([this] { bloccoChangePosition(); }), soundEffect("slide_whistle_up.mp3")));
  // Touches are open at once, but onTouchBegan() passes over blocks that are still falling.
  inputEnabled_ = true;
  dragged_.drop();
  return true;
}

void LogicaGiraffaPage::bloccoChangePosition() {
  // With 5 blocks left, 1 right and a screen 1000 high, the tilt is 0.02 * 1000 * 4 = 80: the left
  // sinks by 80 and the right rises by 80. A heavier right side makes it negative and swaps the
  // directions. Measuring from the homes keeps tilts from adding up.
  const float tilt = kTiltPerBlock * getScreenSize().height * float(std::ssize(left_) - std::ssize(right_));
  runInstead(*leftPlatform_, moveTo(0.5f, leftHome_ - Vec2{0, tilt}));
  runInstead(*rightPlatform_, moveTo(0.5f, rightHome_ + Vec2{0, tilt}));
  scheduleCheck();
}

void LogicaGiraffaPage::scheduleCheck() {
  // One check at a time is enough, since checkCounter() compares the stacks afresh when it runs.
  if (!inputEnabled_ || left_.size() != right_.size() || isCheckPending()) return;
  mascot_->setRandomIdleEnabled(false);
  runAfter(
      1.5f, [this] { checkCounter(); }, kCheckTag);
}

void LogicaGiraffaPage::update(float seconds) {
  CounterPage::update(seconds);
  // The stacks ride with their platforms, also on the frame that ends a tilt. A block on its way somewhere
  // and the block in the finger go their own ways.
  for (const Side side : {kLeft, kRight}) {
    for (int i = 0; const auto& block : getBlocks(side)) {
      if (block != dragged_.get() && block->getNumberOfRunningActions() == 0)
        block->setPosition(slotOn(side, i));
      // Blocks that were passed over still count, so the ones above them keep their own places.
      ++i;
    }
  }
}

bool LogicaGiraffaPage::onTouchBegan(const Touch& touch) {
  // Only one block can be dragged at a time; a second finger is refused.
  if (!inputEnabled_ || dragged_) return false;
  const Vec2 at = convertToNodeSpace(touch.location);
  for (const Side side : {kLeft, kRight}) {
    const auto& blocks = getBlocks(side);
    const bool hit = std::ranges::any_of(blocks, [&](const auto& block) {
      return block->getNumberOfRunningActions() == 0 && block->getBoundingBox().contains(at);
    });
    if (!hit) continue;
    // Whichever block was touched, the one on top comes; not while it is still on its way.
    Sprite* top = blocks.back();
    // The touch is still claimed here, but with nothing in the finger the later touch events do
    // nothing.
    if (top->getNumberOfRunningActions() > 0) return true;
    playSound("detach.mp3");
    dragged_.take(*top, touch);
    top->setLocalZOrder(top->getLocalZOrder() + kLift);
    return true;
  }
  return true;
}

void LogicaGiraffaPage::onTouchMoved(const Touch& touch) {
  if (!dragged_.isHeldBy(touch) || !inputEnabled_) return;
  dragged_->setPosition(convertToNodeSpace(touch.location));
  const Side from = static_cast<Side>(dragged_->getTag());
  const Side to = other(from);
  // The block changes sides while the finger is still down, as soon as the finger, not the block,
  // is near enough to the other platform.
  if (glm::distance(touch.location, dropPoint(to)) >= dropReach()) return;

  playSound("attach.mp3");
  auto& target = blocksOf(to);
  // Taken before the block is added, the size is the index of the first free place on that side.
  const int k = static_cast<int>(std::ssize(target));
  target.push_back(dragged_.get());
  dragged_->setTag(to);
  dragged_->setLocalZOrder(getPlatform(to)->getLocalZOrder() - k);
  runInstead(*dragged_.get(),
             sequence(moveTo(0.2f, slotOn(to, k)), call([this] { bloccoChangePosition(); })));
  // Only the top block can be picked up, so the last entry is the dragged one.
  blocksOf(from).pop_back();
  // Letting go here makes the rest of this touch harmless: its moves and its end no longer hold a
  // block.
  dragged_.drop();
}

void LogicaGiraffaPage::onTouchEnded(const Touch& touch) {
  if (!dragged_.isHeldBy(touch) || !inputEnabled_) return;
  const Side side = static_cast<Side>(dragged_->getTag());
  const int place = static_cast<int>(std::ssize(getBlocks(side))) - 1;
  // Takes back the lift given in onTouchBegan(). A block that changed sides needs no such step, as
  // its order was set anew.
  dragged_->setLocalZOrder(dragged_->getLocalZOrder() - kLift);
  // A check that came due during the drag gave up because of it, so the block asks for another
  // once it is back in place.
  runInstead(*dragged_.get(), sequence(moveTo(0.2f, slotOn(side, place)), call([this] { scheduleCheck(); })));
  dragged_.drop();
}

void LogicaGiraffaPage::checkCounter() {
  // Once the scale has been judged level, a check that was readied late must not lead on a second time.
  if (!inputEnabled_) return;
  // The stacks may have changed in the 1.5 seconds since the check was readied, so equality is
  // tested again. A block in the finger is still listed on its old side and would make the count
  // misleading.
  if (dragged_ || left_.size() != right_.size()) {
    mascot_->setRandomIdleEnabled(true);
    return;
  }
  inputEnabled_ = false;
  mascot_->handleInput(BruminoObject::happynessAnimation());
  // Both stacks are equally high here and leave at the same moment, so the sounds of one side
  // serve for both.
  jumpAway(left_, true);
  jumpAway(right_, false);

  if (getNstep() != kLeafStep) {
    runAfter(2.5f, [this] { nextStep(); });
    mascot_->setRandomIdleEnabled(true);
    return;
  }
  mascot_->handleInput(INPUT_OPEN_MOUTH);
  mascot_->nextInput(INPUT_MOUTH_BREATH);
  const Size sfondo = sfondoSize();
  const Vec2 besideTheLeaf{0.76f * sfondo.width, mascot_->getPosition().y};
  mascot_->runAction(sequence(delay(2), jumpTo(1.75f, besideTheLeaf, 0.1f * sfondo.height, 4),
                              call([this] { endSequenceJumpUp(); })));
  // The four hops share the jump's 1.75 seconds, 0.4375 each, and the same delay of 2 seconds
  // keeps the sounds in step with them.
  runAction(sequence(delay(2), repeat(sequence(soundEffect("saltello_boing.mp3"), delay(0.4375f)), 4)));
}

void LogicaGiraffaPage::jumpAway(std::vector<RefPtr<Sprite>>& blocks, bool withSound) {
  const Size screen = getScreenSize();
  // The wait depends on the stack's size and is the same for all its blocks. Five blocks wait 1.4
  // seconds and jump for 1, so they are gone at 2.4, just before the next round at 2.5.
  const float wait = 1 + float(std::ssize(blocks) - 1) / 10;
  for (const auto& block : blocks) {
    const float r = randomBetween(0, 1);
    // The landing point is up to a quarter of the screen's width to either side, and below the
    // bottom edge.
    const Vec2 away{block->getPosition().x + screen.width * (0.5f * r - 0.25f), -0.1f * screen.height};
    block->runAction(sequence(delay(wait), call([block = block.get(), withSound] {
                                if (withSound) playSound("saltello_boing.mp3");
                                block->setLocalZOrder(kPlatformZ);
                              }),
                              jumpTo(1, away, 0.45f * screen.height, 1), removeSelf()));
  }
}

void LogicaGiraffaPage::endSequenceJumpUp() {
  mascot_->handleInput(INPUT_CLOSE_MOUTH_CHEWING);
  mascot_->nextInput(INPUT_CHEW_OK);
  // The leaf is hidden rather than removed, at the moment its crumbs appear.
  leaf_->setOpacity(0);
  playFeedEffect(*this, *mascot_, kLeafCrumbs);
  runAfter(4, [this] { nextStep(); });
}

}  // namespace fennimo
