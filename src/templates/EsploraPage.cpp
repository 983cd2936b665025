/*
 * Lets one finger fly a mascot across a row of three panels to the groups that carry the number in
 * its balloon. `init` builds the scene and draws the numbers; groups have to be added before the
 * first `nextStep`, which takes numbers out of the pool. While the finger is down, `update` moves
 * the flight towards it and the landscape the other way. Letting go sends both back towards the
 * middle and looks for a catch, which closes the step and opens the next one two seconds later.
 */
#include "templates/EsploraPage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/effects/IdleExpressions.h"
#include "engine/scene/Director.h"

namespace fennimo {
namespace {

constexpr int kFlightZ = 1;
constexpr float kFollow = 0.06f;  ///< The share of the finger's distance covered in a frame.
constexpr float kMoveFactor = 0.4f;
constexpr float kGlideSeconds = 3;
constexpr float kBalloonSeconds = 0.2f;
constexpr float kNextStepSeconds = 2;
constexpr float kFlyToGroupSeconds = 0.15f;
constexpr int kMostAttempts = 200;
constexpr _csFont kSplatch{"Splatch.ttf", 0};
constexpr Color kNumberColour{67, 4, 131};
// Tags let one scaling or glide be replaced while the node's other actions, such as the bobbing,
// go on.
constexpr int kBalloonScaleTag = 6122;
constexpr int kGlideTag = 6123;
constexpr std::string_view kBreath = "idle_breath";

/// The explore mascot pulls all but the last of the idle expressions.
constexpr int kIdleChoices = kIdleExpressions - 1;

/// Bobs `node` up and down by `height` for ever.
ActionPtr bob(float height) {
  // The two moves cancel out, so the node does not drift from its height.
  return repeatForever(
      sequence(easeInOut(moveBy(1.2f, {0, height}), 2), easeInOut(moveBy(1.2f, {0, -height}), 2)));
}

Size scaledSize(const Node& node) { return node.getBoundingBox().size; }

}  // namespace

bool EsploraPage::init() {
  if (!ActivityPage::init()) return false;
  enableSingleTouch();
  addPanels();
  addFlight();
  remainingSteps_ = std::max(config_.tot_step, 0);
  drawNumberPool();
  startRandomAnimation();
  scheduleUpdate();
  return true;
}

// The landscape.

void EsploraPage::addPanels() {
  const float height = getScreenSize().height;
  const float windowHeight = winSize().height;
  const auto addPanel = [&](const std::string& file, float x) {
    const auto panel = create<Sprite>();
    // A missing picture leaves a blank panel as large as the window.
    if (file.empty() || !panel->setPicture(file)) panel->setContentSize(winSize());
    // `scale_bg` is a percentage of the window's height: 150 with a window 800 high and a picture
    // 1000 high gives a scale of 1.2.
    panel->setScale(config_.scale_bg / 100 * windowHeight / panel->getContentSize().height);
    panel->setPosition(x, height / 2);
    addChild(panel, 0);
    panels_.push_back(panel);
    return panel;
  };
  panel1_ = addPanel(config_.bg_sfondo1, 0);
  panel2_ = addPanel(config_.bg_sfondo2, panel1_->getPositionX() + scaledSize(*panel1_).width);
  panel3_ = addPanel(config_.bg_sfondo3, panel2_->getPositionX() + scaledSize(*panel2_).width);

  // Above all three panels, so that a group near a panel's edge is never hidden by the next.
  for (const auto& panel : panels_) {
    const auto container = create<Node>();
    container->setAnchorPoint(panel->getAnchorPoint());
    container->setPosition(panel->getPosition());
    // Takes the panel's scaled size but no scale, so that groups inside are placed in screen units
    // and not in picture pixels.
    container->setContentSize(scaledSize(*panel));
    addChild(container, 0);
    panelContainers_.push_back(container);
  }
  container1_ = panelContainers_[0];
  container2_ = panelContainers_[1];
  container3_ = panelContainers_[2];

  const float width = scaledSize(*panel1_).width + scaledSize(*panel2_).width + scaledSize(*panel3_).width;
  strip_->setAnchorPoint({0, 0.5f});
  // The strip covers the whole row from its left edge, which gives random placement one space from
  // 0 to `width`.
  strip_->setPosition(container1_->getPositionX() - container1_->getContentSize().width / 2,
                      container1_->getPositionY());
  strip_->setContentSize({width, scaledSize(*panel1_).height});
  addChild(strip_, 0);
}

std::array<Node*, 6> EsploraPage::landscape() const {
  // Panels and containers have to move together, or the groups would slide over the scenery. The
  // order here stays as built while `panels_` is rotated.
  return {panel1_, container1_, panel2_, container2_, panel3_, container3_};
}

// The mascot and its balloon.

void EsploraPage::addFlight() {
  flightNode_->setAnchorPoint({0.5f, 0.5f});
  flightNode_->setPosition(getscreenMiddle());

  mascot_ = makeMascot(config_.brum_skel, config_.brum_atlas, config_.brum_skin);
  const Rect box = mascot_->slotBoundingBox("boundingbox");
  // A mascot without its box (a stand-in) keeps the data's scale, and the flight has no size of its own.
  const float scale = box.size.height > 0 ? getScreenSize().height / box.size.height * config_.scale_brum
                                          : config_.scale_brum;
  const Size size = box.size * scale;
  mascot_->setScale(scale);
  mascot_->setAnchorPoint({0.5f, 0.5f});
  mascot_->setMirrored(true);
  flightNode_->addChild(mascot_);
  flightNode_->setContentSize(size * 1.5f);
  const float lift = 0.24f * size.height;
  // Half a lift below the middle, so that the bobbing swings evenly around it: a mascot 200 high
  // has a lift of 48 and goes from 24 below to 24 above.
  mascot_->setPosition(pointInContent(*flightNode_, 0.5f, 0.5f) - Vec2(0, lift / 2));
  mascot_->runAction(bob(lift));
  mascot_->getSkeleton()->loop(BruminoObject::kBodyTrack, kBreath);
  addChild(flightNode_, kFlightZ);

  numberBalloon_ = addSprite(*flightNode_, config_.img_balloon,
                             mascot_->getPosition() + Vec2(0.3f * size.width, 0.3f * size.height), 0, {0, 0});
  numberBalloon_->setScale(0);
  // The balloon starts 0.2 seconds after the mascot. A callback starts the bobbing, as it never
  // ends and could not be a step of the sequence.
  numberBalloon_->runAction(
      sequence(delay(0.2f), callWithNode([lift](Node& balloon) { balloon.runAction(bob(lift)); })));
}

void EsploraPage::showNumber() {
  numberBalloon_->stopActionByTag(kBalloonScaleTag);
  numberBalloon_->runAction(scaleTo(kBalloonSeconds, getPanelScale()), kBalloonScaleTag);
}

void EsploraPage::hideNumber() {
  numberBalloon_->stopActionByTag(kBalloonScaleTag);
  numberBalloon_->runAction(scaleTo(kBalloonSeconds, 0), kBalloonScaleTag);
}

bool EsploraPage::isMascotFree() const {
  const std::string_view playing = mascot_->getSkeleton()->currentAnimation(BruminoObject::kBodyTrack);
  return playing.empty() || playing == kBreath;
}

void EsploraPage::react(std::string_view animation) {
  skeleton::AnimationNode& skeleton = *mascot_->getSkeleton();
  skeleton.play(BruminoObject::kBodyTrack, animation,
                [&skeleton] { skeleton.loop(BruminoObject::kBodyTrack, kBreath); });
}

void EsploraPage::startRandomAnimation() {
  // Booked before the check, so the chain goes on when this turn is skipped. The wait is between 4
  // and 6 seconds.
  runAfter(4 + 2 * randomBelow(10000) / 9999.f, [this] { startRandomAnimation(); });
  if (fingerDown_ || !isMascotFree()) return;
  playIdleExpression(*mascot_->getSkeleton(), kIdleChoices);
}

// The groups.

EsploraGroup* EsploraPage::addGroup(const RefPtr<EsploraGroup>& group) {
  // The list's size is the new group's index: with three numbers in the pool, the fourth group
  // gets the first number again.
  if (!numberPool_.empty()) group->setTag(numberPool_[esploraGroups_.size() % numberPool_.size()]);
  group->setScale(getPanelScale());
  esploraGroups_.push_back(group);
  return group;
}

void EsploraPage::addNumberedGroups(const std::function<RefPtr<EsploraGroup>(int number)>& make) {
  if (!numberPool_.empty()) {
    for (int i = 0; i < config_.tot_gruppi; ++i) {
      const int number = numberPool_[i % numberPool_.size()];
      // Sets the tag again, since a null group shifts the index that `addGroup` uses. If 7 of the
      // pool 7, 2 yields no group, the one made for 2 comes first and would be tagged 7.
      if (const auto group = make(number)) addGroup(group)->setTag(number);
    }
  }
  setRandomPositions();
  // Comes before the animations, as it stops every action of the groups.
  addGroupsToParent();
  for (const auto& group : esploraGroups_) group->startAnimations();
}

void EsploraPage::setRandomPositions() {
  const Size size = strip_->getContentSize();
  // The data should give as many groups as the page makes; with none it gives, each has the room of all.
  const int count = config_.tot_gruppi > 0 ? config_.tot_gruppi : std::max<int>(esploraGroups_.size(), 1);
  // Half the side of the square that each group would have to itself: a strip of 3200 by 800 with
  // 4 groups gives 400.
  const float fullRadius = 0.5f * std::sqrt(size.width * size.height / count);
  const int left = static_cast<int>(0.08f * size.width), right = static_cast<int>(0.92f * size.width);
  const int bottom = static_cast<int>(0.1f * size.height), top = static_cast<int>(0.9f * size.height);
  for (const auto& group : esploraGroups_) {
    groupRadius_ = fullRadius;
    group->setAnchorPoint({0.5f, 0.5f});
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
      group->setPosition(static_cast<float>(left + randomBelow(right - left + 1)),
                         static_cast<float>(bottom + randomBelow(top - bottom + 1)));
      // Shrinks by 1 % before each check, for 51 attempts at most, to just under 0.6 of the full
      // radius. If no attempt passes, the last position is kept.
      if (groupRadius_ > 0.6f * fullRadius) groupRadius_ *= 0.99f;
      if (IsValidPosition(*group)) break;
    }
    placedPoints_.push_back(group->getPosition());
  }
}

bool EsploraPage::IsValidPosition(const Node& group) const {
  return std::ranges::none_of(
      placedPoints_, [&](Vec2 placed) { return distance(group.getPosition(), placed) < 2 * groupRadius_; });
}

void EsploraPage::addGroupsToParent() {
  const float w1 = scaledSize(*panel1_).width, w2 = scaledSize(*panel2_).width;
  const float w3 = scaledSize(*panel3_).width;
  for (const auto& group : esploraGroups_) {
    group->stopAllActions();
    group->removeFromParent();
    const float x = group->getPositionX();
    // Positions are in the strip until here. With panels 1000 wide, x 1300 becomes 300 in the
    // second container.
    if (x <= w1) {
      container1_->addChild(group);
    } else if (x <= w1 + w2) {
      group->setPositionX(x - w1);
      container2_->addChild(group);
    } else if (x <= w1 + w2 + w3) {
      group->setPositionX(x - w1 - w2);
      container3_->addChild(group);
    }
  }
}

Rect EsploraPage::catchRect(const EsploraGroup& group) const {
  const Node* parent = group.getParent();
  // Worked out anew at each call, as the containers move with the landscape.
  const Vec2 middle = parent ? convertPoint(group.getPosition(), *parent, *this) : group.getPosition();
  return Rect::around(middle, scaledSize(group));
}

// The steps.

void EsploraPage::drawNumberPool() {
  // Never more numbers than the range holds, which would leave the draw without end.
  const long long range = static_cast<long long>(config_.numeri_to) - config_.numeri_from + 1;
  // The range 1 to 10 gives 10; a reversed one gives 0 and an empty pool. The sum is done in `long
  // long` because the ends may lie too far apart for an `int`.
  const int span = static_cast<int>(std::clamp<long long>(range, 0, std::numeric_limits<int>::max()));
  const int count = std::clamp(config_.numeri_gruppi, 0, span);
  while (static_cast<int>(numberPool_.size()) < count) {
    const int number = config_.numeri_from + randomBelow(span);
    if (std::ranges::find(numberPool_, number) == numberPool_.end()) numberPool_.push_back(number);
  }
}

bool EsploraPage::nextStep() {
  // Only the numbers of groups that can be caught: with none, the game is over rather than stuck. A group
  // that shows nothing, its pictures unusable, has nothing to fly into.
  std::vector<int> playable;
  // Collects places in the pool, not numbers, for the erase below.
  for (int i = 0; i < static_cast<int>(numberPool_.size()); ++i) {
    const bool carried = std::ranges::any_of(esploraGroups_, [&](const auto& group) {
      return group->getTag() == numberPool_[i] && group->getGroupEnabled() && group->getParent() &&
             !scaledSize(*group).isEmpty();
    });
    if (carried) playable.push_back(i);
  }
  if (remainingSteps_ <= 0 || playable.empty()) {
    remainingSteps_ = 0;
    stepOpen_ = false;
    eventGameEnded();
    return false;
  }

  --remainingSteps_;
  if (numberLabel_) numberLabel_->removeFromParent();
  stepOpen_ = true;
  groupCaught_ = false;
  const int index = randomOf(playable);
  currentNumber_ = numberPool_[index];
  numberPool_.erase(numberPool_.begin() + index);

  numberLabel_ = create<PLOVA_LabelTTF>(std::to_string(currentNumber_), kSplatch, 60, true);
  numberLabel_->setColor(kNumberColour);
  numberLabel_->setPosition(pointInContent(*numberBalloon_, 0.5f, 0.62f));
  numberBalloon_->addChild(numberLabel_);

  numberBalloon_->stopActionByTag(kBalloonScaleTag);
  ActionPtr grow = scaleTo(kBalloonSeconds, getPanelScale());
  // With a finger down the balloon is normally hidden, so the new number shows for a second and
  // goes.
  if (fingerDown_) grow = sequence(std::move(grow), delay(1), scaleTo(kBalloonSeconds, 0));
  numberBalloon_->runAction(std::move(grow), kBalloonScaleTag);
  return true;
}

// Touches. One finger flies the mascot.

bool EsploraPage::onTouchBegan(const Touch& touch) {
  if (!stepOpen_ || fingerDown_) return false;
  // Ends the glides of the last release, which would pull against `update`.
  flightNode_->stopAllActions();
  for (Node* node : landscape()) node->stopAllActions();
  fingerDown_ = true;
  hideNumber();
  touchId_ = touch.id;
  touchTarget_ = touch.location;
  return true;
}

void EsploraPage::onTouchMoved(const Touch& touch) {
  if (stepOpen_ && fingerDown_ && touch.id == touchId_) touchTarget_ = touch.location;
}

void EsploraPage::onTouchEnded(const Touch& touch) {
  if (touch.id != touchId_) return;
  touchId_ = -1;
  fingerDown_ = false;
  centerCharacter();
  if (!groupCaught_) releaseFinger(touch.location);
}

void EsploraPage::releaseFinger(Vec2 location) {
  showNumber();
  const Rect flight = flightNode_->getBoundingBox();
  EsploraGroup* caught = nullptr;
  bool wrong = false;
  for (const auto& group : esploraGroups_) {
    if (!group->getGroupEnabled() || !group->getParent()) continue;
    const Rect box = catchRect(*group);
    if (!flight.intersects(box) && !box.contains(location)) continue;
    if (group->getTag() == currentNumber_) {
      caught = group;
    } else {
      wrong = true;
    }
  }

  // The right group wins even if a wrong one was touched as well.
  if (caught) {
    // Caught by the finger alone, so the mascot still has to get there.
    if (!flight.intersects(catchRect(*caught))) flyTo(*caught);
    // Refuses touches until `nextStep` opens the next step.
    stepOpen_ = false;
    groupCaught_ = true;
    playSound("coin.mp3");
    eventGroupCatched(caught);
    // Replaces the growth begun by `showNumber` above, as both share a tag.
    hideNumber();
    runAfter(kNextStepSeconds, [this] { nextStep(); });
  } else if (wrong && isMascotFree()) {
    react("no");
    playSound(fmt::format("sound_pimbo_no_{}.mp3", randomBelow(2) + 1));
  }
}

void EsploraPage::flyTo(const EsploraGroup& group) {
  // Drops the glide to the middle that `onTouchEnded` has just begun; it starts again once the
  // group is reached.
  flightNode_->stopAllActions();
  flightNode_->runAction(
      sequence(moveTo(kFlyToGroupSeconds, catchRect(group).middle()), call([this] { centerCharacter(); })));
}

// The flight.

void EsploraPage::update(float /*seconds*/) {
  if (!fingerDown_) return;
  const Size screen = getScreenSize();
  moveFactor_ = kMoveFactor;
  // A finger 300 right of the middle gives -18, of which `moveFactor_` lets through 7.2 to the
  // left in this frame.
  bgVelocity_ = (getscreenMiddle() - touchTarget_) * kFollow;

  if (enableBgLoop_) {
    wrapPanels();
  } else {
    // Both outer edges must stay beyond the screen's, or empty space would show. The tests use the
    // full velocity though less is moved, so they stop the landscape a little early.
    const bool roomLeft = panel1_->getPositionX() - scaledSize(*panel1_).width / 2 + bgVelocity_.x < 0;
    const bool roomRight =
        panel3_->getPositionX() + scaledSize(*panel3_).width / 2 + bgVelocity_.x > screen.width;
    if (!roomLeft || !roomRight) bgVelocity_.x = 0;
  }
  const float halfHeight = scaledSize(*panel1_).height / 2;
  if (panel1_->getPositionY() + halfHeight + bgVelocity_.y <= screen.height ||
      panel1_->getPositionY() - halfHeight + bgVelocity_.y >= 0)
    bgVelocity_.y = 0;
  for (Node* node : landscape()) node->setPosition(node->getPosition() + bgVelocity_ * moveFactor_);

  const Vec2 at = flightNode_->getPosition();
  Vec2 move = (touchTarget_ - at) * kFollow;
  mascot_->setMirrored(touchTarget_.x > at.x);
  const Size half = scaledSize(*flightNode_) * 0.5f;
  // A looping landscape sets no sideways limit for the flight.
  if (!enableBgLoop_ && (at.x + half.width + move.x > screen.width || at.x - half.width + move.x < 0))
    move.x = 0;
  if (at.y + half.height + move.y > screen.height || at.y - half.height + move.y < 0) move.y = 0;
  flightNode_->setPosition(at + move * 0.8f);
}

/// Takes the outer panel, with its container, round to the other end of the row when it is needed there.
void EsploraPage::wrapPanels() {
  const float width = getScreenSize().width;
  // A finger in the right half scrolls the landscape to the left, so the next panel is needed at
  // the right end.
  if (touchTarget_.x > width / 2) {
    const Sprite& last = *panels_.back();
    if (last.getPositionX() > width) return;
    const float x = last.getPositionX() + scaledSize(last).width;
    panels_.front()->setPositionX(x);
    panelContainers_.front()->setPositionX(x);
    // Both lists turn together, so front and back stay the leftmost and rightmost of the row and
    // keep matching indices.
    std::ranges::rotate(panels_, panels_.begin() + 1);
    std::ranges::rotate(panelContainers_, panelContainers_.begin() + 1);
  } else {
    const Sprite& first = *panels_.front();
    if (first.getPositionX() < 0) return;
    const float x = first.getPositionX() - scaledSize(first).width;
    panels_.back()->setPositionX(x);
    panelContainers_.back()->setPositionX(x);
    std::ranges::rotate(panels_, panels_.end() - 1);
    std::ranges::rotate(panelContainers_, panelContainers_.end() - 1);
  }
}

void EsploraPage::centerCharacter() {
  const Size screen = getScreenSize();
  const Vec2 middle = getscreenMiddle();
  // The landscape and the flight both glide by this offset, which keeps the mascot over the same
  // scenery: at 200 right of the middle, both move 200 left.
  Vec2 away = flightNode_->getPosition() - middle;
  const float halfWidth1 = scaledSize(*panel1_).width / 2, halfWidth3 = scaledSize(*panel3_).width / 2;
  const float halfHeight = scaledSize(*panel1_).height / 2;
  // When the move would uncover an edge, this axis is dropped for the landscape.
  if (!enableBgLoop_ && !(panel3_->getPositionX() + halfWidth3 - away.x > screen.width &&
                          panel1_->getPositionX() - halfWidth1 - away.x < 0))
    away.x = 0;
  if (!(panel1_->getPositionY() + halfHeight - away.y > screen.height &&
        panel1_->getPositionY() - halfHeight - away.y < 0))
    away.y = 0;

  // A glide that is still under way gives way to this one, or the two would add up.
  for (Node* node : landscape()) {
    node->stopActionByTag(kGlideTag);
    node->runAction(exponentialOut(moveTo(kGlideSeconds, node->getPosition() - away)), kGlideTag);
  }
  const Vec2 at = flightNode_->getPosition();
  // On a dropped axis the flight stays where it is, like the landscape.
  const Vec2 home{away.x == 0 && !enableBgLoop_ ? at.x : middle.x, away.y == 0 ? at.y : middle.y};
  flightNode_->runAction(exponentialOut(moveTo(kGlideSeconds, home)));
}

// The end.

void EsploraPage::eventGameEnded() {
  if (hasGameEnded()) return;
  // Stops `update` from flying the mascot on.
  fingerDown_ = false;
  skeleton::AnimationNode& skeleton = *mascot_->getSkeleton();
  skeleton.clearTrack(BruminoObject::kArmsTrack);
  skeleton.play(BruminoObject::kBodyTrack, "balletto_1",
                [&skeleton] { skeleton.loop(BruminoObject::kBodyTrack, "balletto_2"); });
  ActivityPage::eventGameEnded();
}

void EsploraPage::eventHappyEndingFinished() {
  ActivityPage::eventHappyEndingFinished();
  // Played once in place of the loop, with nothing to follow it.
  mascot_->getSkeleton()->play(BruminoObject::kBodyTrack, "balletto_3");
}

}  // namespace fennimo
