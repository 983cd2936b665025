/*
 * Plays a counting game with a bar of nine segments that sets the strength of a skateboard ride.
 * Touches change level_, and setLevel and onTouchMoved keep the lit segments and the cursor in
 * step with it. A press on the play button or on the bird starts the ride, and judgeRide compares
 * level_ with target_ when the start animation ends. A match leads to the next round; otherwise
 * the bird returns and the same number is tried again. playAllowed_ keeps rides from overlapping.
 */
#include "pages/numbers/ContaGabbianoPage.h"

#include <algorithm>

#include <fmt/core.h>

#include "PLOVA/controls/PLOVA_Button.h"
#include "PLOVA/controls/PLOVA_SkeletonNode.h"
#include "core/effects/IdleExpressions.h"

namespace fennimo {
namespace {

constexpr int kTrack = 0;
// Besides being looped, this name is compared in startRandomAnimation to tell whether the bird is
// at rest.
constexpr std::string_view kBreath = "idle_breath";

/// The segments' middles and feet on the panel, left to right.
constexpr Vec2 kSegmentPlaces[ContaGabbianoPage::kSegments] = {
    {273, 55}, {394, 55}, {519, 55}, {642, 55}, {759, 55}, {874, 55}, {993, 54}, {1114, 53}, {1226, 52}};
constexpr float kCursorY = 40;  ///< On the panel.
constexpr Vec2 kPlayButtonPlace{1370, 120};
constexpr float kGabbianoScale = 0.635f;
/// From the hint's start, when the cursor reaches the first segment; each segment after it comes this
/// much later.
constexpr float kHintStart = 0.5f, kHintBeat = 0.1f;

/// One of two at random: 1 or 2.
int oneOrTwo() { return randomBelow(2) + 1; }

}  // namespace

bool ContaGabbianoPage::init() {
  if (!NumbersPage::init()) return false;
  playTheme("maintheme_4.mp3");
  enableSingleTouch();
  loadSfondo();

  gabbiano_ = getSfondo()->addChild(create<PLOVA_SkeletonNode>("skin_SKATE"), 1);
  if (!gabbiano_) return false;
  gabbiano_->setScale(kGabbianoScale);
  gabbiano_->setPosition(footPlace());
  gabbiano_->getSkeleton()->setSkin("gabbiano");
  gabbiano_->getSkeleton()->loop(kTrack, kBreath);
  gabbiano_->setSelectorPressed([this] { onBtnPlayClick(); });
  addPanel();

  addCelebration({.pictures = balloonSet("frutta", 6),
                  .modality = BalloonsModality::Crossing,
                  .balloonScale = 0.26f,
                  .explosionScale = 0.2f,
                  .timeSpeed = 0.6f});
  runAfter(2, [this] { nextStep(); });
  startRandomAnimation();
  trackScreen("ContaGabbiano Numbers");
  return true;
}

void ContaGabbianoPage::addPanel() {
  panel_ = addProp("cont_gabb_pannello.png", footPlace(), 1, {0.5f, 0});
  playButton_ = panel_->addChild(create<PLOVA_Button>("cont_gabb_btn_play.png"));
  // Without the button the page still works, as a press on the bird starts the ride too.
  if (playButton_) {
    playButton_->setPosition(kPlayButtonPlace);
    playButton_->setSelectorRelease([this] { onBtnPlayClick(); });
  }
  for (int i = 0; i < kSegments; ++i) {
    Sprite* segment =
        addSprite(*panel_, fmt::format("cont_gabb_volume_{}.png", i + 1), kSegmentPlaces[i], 0, {0.5f, 0});
    segment->setVisible(false);
    segments_.push_back(segment);
  }
  // The segments must exist by now, because leftEdge reads the first of them.
  cursor_ = addSprite(*panel_, "cont_gabb_cursore.png", cursorAt(leftEdge(1)));
}

Vec2 ContaGabbianoPage::footPlace() const {
  // Follows the lower edge of the visible background when that is cut off: an edge at 40 gives 40,
  // one at -20 gives 0.
  return {onSfondo(0.5f, 0).x, std::max(0.f, visibleSfondo().minY())};
}

// The bar.

float ContaGabbianoPage::leftEdge(int number) const {
  // Segments are numbered from 1 here and in rightEdge, so a number must lie between 1 and
  // kSegments; 0 would read before the list.
  const Sprite& segment = *segments_[number - 1];
  return segment.getPositionX() - segment.getBoundingBox().size.width / 2;
}

float ContaGabbianoPage::rightEdge(int number) const {
  const Sprite& segment = *segments_[number - 1];
  return segment.getPositionX() + segment.getBoundingBox().size.width / 2;
}

Vec2 ContaGabbianoPage::cursorAt(float x) const { return {x, kCursorY}; }

void ContaGabbianoPage::setLevel(int level) {
  for (int i = 0; i < kSegments; ++i) segments_[i]->setVisible(i < level);
  // The cursor stands behind the last lit segment; with level 0 there is none, and it waits at the
  // bar's left end.
  cursor_->setPosition(cursorAt(level > 0 ? rightEdge(level) : leftEdge(1)));
  level_ = level;
}

bool ContaGabbianoPage::onTouchBegan(const Touch& touch) {
  const Vec2 onBackground = getSfondo()->convertToNodeSpace(touch.location);
  // The panel's box is in background coordinates, unlike those of the segments below. Moves of the
  // cursor mean that the hint is running, and a touch then would mix its lit segments with the
  // real level.
  if (!panel_->getBoundingBox().contains(onBackground) || cursor_->getNumberOfRunningActions() > 0)
    return false;
  const Vec2 onPanel = panel_->convertToNodeSpace(touch.location);
  for (int i = 0; i < kSegments; ++i) {
    // A touch beside the segments leaves the level alone but still counts, so a drag may begin
    // anywhere on the panel.
    if (!segments_[i]->getBoundingBox().contains(onPanel)) continue;
    setLevel(i + 1);
    break;
  }
  return true;
}

void ContaGabbianoPage::onTouchMoved(const Touch& touch) {
  if (cursor_->getNumberOfRunningActions() > 0) return;
  const float x = panel_->convertToNodeSpace(touch.location).x;
  // The first dark segment and the last lit one, held inside the list at both ends. With level 3
  // these have their middles at 642 and 519: beyond 642 the level rises to 4, before 519 it falls
  // to 2, and between them nothing changes, so a small tremble does not make it flicker.
  Sprite& next = *segments_[std::min(level_, kSegments - 1)];
  Sprite& current = *segments_[std::max(level_ - 1, 0)];
  // One segment a move at most, however far the finger went.
  if (x > next.getPositionX() && level_ < kSegments) {
    current.setVisible(true);
    next.setVisible(true);
    cursor_->setPosition(cursorAt(rightEdge(++level_)));
    playSound("tap2_fase2.mp3");
  } else if (x < current.getPositionX() && level_ >= 1) {
    current.setVisible(false);
    next.setVisible(false);
    // Uses the old level for the edge and lowers it afterwards: from 3 to 2 the cursor goes to the
    // left edge of the third segment.
    cursor_->setPosition(cursorAt(leftEdge(level_--)));
    playSound("tap2_fase2.mp3");
  }
}

void ContaGabbianoPage::onTouchEnded(const Touch&) { playSound(numberVoice(level_)); }

void ContaGabbianoPage::eventShowHint() {
  // The hint ends with an empty bar and never touches level_, so it may only run while the level
  // is 0.
  if (level_ != 0) return;
  for (int i = 1; i <= kSegments; ++i) {
    // All moves are started at once and kept apart by their delays: the first runs from 0.5 to 0.6
    // s, the ninth from 1.3 to 1.4 s.
    cursor_->runAction(sequence(delay(kHintStart + kHintBeat * (i - 1)),
                                moveTo(kHintBeat, cursorAt(rightEdge(i))), call([this, i] {
                                  segments_[i - 1]->setVisible(true);
                                  if (i > 1) segments_[i - 2]->setVisible(true);
                                })),
                       kHintTag);
  }
  for (int i = kSegments; i >= 1; --i) {
    // Carries on where the way up ends: segment 9 is left at 0.5 + 0.1 * 9 = 1.4 s, segment 1 at
    // 2.2 s, and the cursor is back at 2.3 s.
    const float at = kHintStart + kHintBeat * (2 * kSegments - i);
    cursor_->runAction(sequence(delay(at), moveTo(kHintBeat, cursorAt(leftEdge(i))),
                                call([this, i] { segments_[i - 1]->setVisible(false); })),
                       kHintTag);
  }
}

// The rounds.

bool ContaGabbianoPage::nextStep() {
  if (!NumbersPage::nextStep()) return false;
  setLevel(0);
  target_ = drawTarget(1, kSegments);
  playSound(numberVoice(target_));

  // From the third round on, the number of the round before stays until now.
  if (targetObject_) targetObject_->removeFromParent();
  targetObject_ = getSfondo()->addChild(create<PLOVA_TouchObject>(fmt::format("cont_gabb_{}.png", target_)));
  // If the picture can't be made, the round goes on with the spoken number alone.
  if (targetObject_) {
    targetObject_->setPosition(onSfondo(0.6f, 1.5f));
    targetObject_->setSelectorPressed([this] { playSound(numberVoice(target_)); });
    targetObject_->runAction(bounceOut(moveTo(1, onSfondo(0.6f, 0.48f))));
  }
  playAllowed_ = true;
  return true;
}

void ContaGabbianoPage::playGabbiano(std::string_view animation, std::function<void()> then) {
  gabbiano_->getSkeleton()->play(kTrack, animation, std::move(then));
}

void ContaGabbianoPage::onBtnPlayClick() {
  if (!playAllowed_) return;
  // Closed before the ride starts, so a second press is ignored until resetGabbiano or the next
  // round opens it again. The bar itself stays movable, and the level that counts is the one at
  // the end of the start animation.
  playAllowed_ = false;
  playSound("slide_whistle_up.mp3");
  playGabbiano("skateboard_start", [this] { judgeRide(); });
}

void ContaGabbianoPage::judgeRide() {
  if (level_ == target_) {
    // One draw serves both sound and animation, so that they belong to the same trick.
    const int trick = oneOrTwo();
    playSound(fmt::format("skateboard_ok{}.mp3", trick));
    playGabbiano(fmt::format("skateboard_ok{}", trick), [this] {
      playSound(numberVoice(target_, NumberVoice::Cheering));
      playGabbiano("skateboard_happy", [this] {
        // In the first two rounds the bird rides out and the number jumps away; from the third on
        // the next round simply follows after a second.
        if (getNstep() > 2) {
          runAfter(1, [this] { nextStep(); });
          return;
        }
        runAfter(1, [this] { exitGabbiano(); });
        if (!targetObject_) return;
        const Vec2 away{targetObject_->getPositionX(), onSfondo(0, -0.5f).y};
        targetObject_->runAction(
            sequence(delay(1), jumpTo(0.5f, away, onSfondo(0, 0.4f).y, 1), removeSelf()));
      });
    });
  } else if (level_ > target_) {
    playSound("skateboard_over.mp3");
    playGabbiano("skateboard_over1", [this] { runAfter(1, [this] { resetGabbiano(); }); });
  } else {
    const int fall = oneOrTwo();
    playSound(fmt::format("skateboard_less{}.mp3", fall));
    playGabbiano(fmt::format("skateboard_less{}", fall),
                 [this] { runAfter(1, [this] { resetGabbiano(); }); });
  }
}

void ContaGabbianoPage::exitGabbiano() {
  playSound("skateboard_out.mp3");
  playGabbiano("skateboard_out");
  // The return starts at 1.5 s and the next round at 2 s, without waiting for the return to end.
  runAction(
      sequence(delay(1.5f), call([this] { resetGabbiano(); }), delay(0.5f), call([this] { nextStep(); })));
}

void ContaGabbianoPage::resetGabbiano() {
  // Play is allowed again only when the bird is back in place, and breathing has to be restarted
  // because the ride took over its track.
  playGabbiano("skateboard_in", [this] {
    gabbiano_->getSkeleton()->loop(kTrack, kBreath);
    playAllowed_ = true;
  });
}

void ContaGabbianoPage::startRandomAnimation() {
  // Plans its own next run first, so the chain goes on even if nothing is played this time. The
  // random part runs from 0 to 2, which makes the pause 4 to 6 s.
  runAfter(4 + 2 * randomBelow(10000) / 9999.f, [this] { startRandomAnimation(); });
  const std::string_view playing = gabbiano_->getSkeleton()->currentAnimation(kTrack);
  // An expression is only added at rest, so it does not disturb a ride or the closing dance.
  if (playing.empty() || playing == kBreath) playIdleExpression(*gabbiano_->getSkeleton());
}

// The end.

void ContaGabbianoPage::eventGameEnded() {
  NumbersPage::eventGameEnded();
  skeleton::AnimationNode& skeleton = *gabbiano_->getSkeleton();
  // The first part of the dance plays once and the second then loops, until
  // eventHappyEndingFinished plays the third on the same track.
  skeleton.play(kTrack, "skateboard_balletto_1",
                [&skeleton] { skeleton.loop(kTrack, "skateboard_balletto_2"); });
}

void ContaGabbianoPage::eventHappyEndingFinished() {
  NumbersPage::eventHappyEndingFinished();
  playGabbiano("skateboard_balletto_3");
}

}  // namespace fennimo
