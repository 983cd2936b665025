/*
 * Turns drawn lines into walking penguins and counts them up to the round's number. A touch on a
 * waiting penguin picks its path, dragging redraws line_, and coming near the path's end calls
 * arrive, which raises count_ at once and starts the walk. percorsoEnded then hands that penguin
 * from pathPenguins_ to linedUp_ and drops in a replacement. When count_ reaches target_,
 * closeStep plays the farewell on timers and calls nextStep, which sends the old line-up off. Line
 * and arrow work in window pixels, penguins and marks in the background's, so points are converted
 * between the two.
 */
#include "pages/numbers/ContaOrsoPage.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>

#include "PLOVA/controls/PLOVA_TouchObject.h"
#include "core/Motion.h"

namespace fennimo {
namespace {

constexpr int kVehicles = 6;
constexpr Color kLineColour{255, 180, 0};
/// The bear's place as it stops, as a fraction of the background; it comes from the left of it.
constexpr Vec2 kBearStop{0.3f, 0.55f};

/// The place at the stop of the penguin that comes `index`th, from 0, in the background's pixels.
Vec2 lineUpPlace(int index) { return {450.f + 60 * std::min(index, ContaOrsoPage::kLineUpRoom - 1), 100}; }

}  // namespace

bool ContaOrsoPage::init() {
  if (!NumbersPage::init()) return false;
  playTheme("maintheme_2.mp3");
  enableSingleTouch();
  loadSfondo();
  mascot_ = addMascot({.skeleton = "skin_QUADRATO_Numbers",
                       .skin = "orso polare",
                       .scale = 0.12f,
                       .at = {-0.5f, kBearStop.y},
                       .mirrored = true,
                       .z = 1});
  mascot_->setSelectorPressed([this] { bruminoPressed(); });
  mascot_->startFSM();
  stop_ = addProp("cont_orso_stop.png", onSfondo(0.45f, 1.2f));
  addCelebration({.pictures = balloonSet("cookies_", 6), .balloonScale = 0.26f, .timeSpeed = 0.6f});
  for (const Percorso& percorso : kPercorsi) {
    pathPenguins_.emplace_back(addProp("cont_orso_pinguino.png", percorso.start));
    Sprite* mark = addProp("cont_orso_arrivo.png", percorso.arrival);
    mark->setVisible(false);
    arrivalMarks_.emplace_back(mark);
  }
  addChild(line_, 1);
  arrow_.add(*this, "cont_orso_arrow.png", 2);
  nextStep();
  trackScreen("ContaOrso Numbers");
  return true;
}

// When the base class refuses a round, this returns before sendOffLinedUp, so the last line-up
// stays for eventGameEnded to set hopping.
bool ContaOrsoPage::nextStep() {
  if (!NumbersPage::nextStep()) return false;
  sendOffLinedUp();
  line_->clear();
  changeVehicle();
  driveIn(0.7f,
          sequence(soundEffect("car_brake.mp3"), backOut(moveTo(1.5f, onSfondo(kBearStop.x, kBearStop.y)))));
  stop_->runAction(sequence(delay(1), bounceOut(moveTo(0.75f, onSfondo(0.45f, 0.7f)))));

  count_ = 0;
  // The upper limit matches the places at the stop, so a round's penguins each get their own: the
  // first at x 450, the ninth at 450 + 60 * 8 = 930.
  target_ = drawTarget(1, kLineUpRoom);
  if (targetObject_) targetObject_->removeFromParent();
  targetObject_ =
      getSfondo()->addChild(create<PLOVA_TouchObject>("cont_gabb_" + std::to_string(target_) + ".png"));
  // A round goes on without its number picture if that could not be made; closeStep checks for it
  // too.
  if (targetObject_) {
    targetObject_->setScale(0);
    targetObject_->setPosition(onSfondo(0.75f, 0.5f));
    targetObject_->setSelectorPressed([this] { playSound(numberVoice(target_)); });
    targetObject_->runAction(sequence(delay(2), scaleTo(1, 0.8f), soundEffect(numberVoice(target_))));
  }

  const int hinted = randomBelow(std::ssize(kPercorsi));
  // Keeps the path's index rather than the penguin, because the entry in pathPenguins_ is replaced
  // after each walk.
  runAfter(2, [this, hinted] {
    showArrow(toScreen(pathPenguins_[hinted]->getPosition()), arrivalOnScreen(hinted));
  });
  return true;
}

void ContaOrsoPage::sendOffLinedUp() {
  const float width = sfondoSize().width;
  const float hop = 0.1f * sfondoSize().height;
  for (int i = 0; i < std::ssize(linedUp_); ++i) {
    Node& penguin = *linedUp_[i];
    const Vec2 away = penguin.getPosition() - Vec2{width / 2, 0};
    // Replaces a walk that may still be running. The hops start 0.1 s apart and carry each penguin
    // half a background width to the left.
    runInstead(penguin, sequence(delay((i + 1) / 10.f), jumpTo(1, away, hop, 3),
                                 soundEffect("Pinguino_Boing.mp3"), removeSelf()));
  }
  // Emptied at once, so the new round's places count from 0 again while the old penguins are still
  // hopping away and removing themselves.
  linedUp_.clear();
}

// The bear and its vehicle.

void ContaOrsoPage::changeVehicle() {
  mascot_->removeChildByTag(kVehicleTag);
  // Draws until the vehicle differs from the last one. lastVehicle_ starts at 0, which is no
  // vehicle's number, so the first draw is free. With a single vehicle the loop would not end.
  int vehicle = lastVehicle_;
  while (vehicle == lastVehicle_) vehicle = randomBelow(kVehicles) + 1;
  lastVehicle_ = vehicle;
  Sprite* sprite = addSprite(*mascot_, "cont_orso_vehicle_" + std::to_string(vehicle) + ".png", {-100, 200});
  // The vehicle shrinks with the bear it hangs on: 8 on a bear at 0.12 comes to 0.96.
  sprite->setScale(8);
  sprite->setTag(kVehicleTag);
}

void ContaOrsoPage::driveIn(float delaySeconds, ActionPtr drive) {
  mascot_->setPosition(onSfondo(-0.5f, kBearStop.y));
  runInstead(*mascot_, sequence(delay(delaySeconds), std::move(drive)));
}

void ContaOrsoPage::bruminoPressed() const {
  // Before the first round, or after data without rounds, the bear has no vehicle to sound.
  const auto* vehicle = mascot_->getChildByTag<Sprite>(kVehicleTag);
  if (!vehicle) return;
  const std::string& picture = vehicle->getFileName();
  // Each sound is named after its picture: cont_orso_vehicle_3.png plays cont_orso_vehicle_3.mp3.
  // The cut counts on the picture's name ending in .png.
  playSound(picture.substr(0, picture.size() - std::string_view(".png").size()) + ".mp3");
}

// The line.

bool ContaOrsoPage::onTouchBegan(const Touch& touch) {
  // One finger draws at a time, and none while the bear is on the move or once the count is full.
  if (dragTouchId_ != -1 || count_ >= target_ || !isStill(*mascot_)) return false;
  const Vec2 location = getSfondo()->convertToNodeSpace(touch.location);
  for (int i = 0; i < std::ssize(pathPenguins_); ++i) {
    const Node& penguin = *pathPenguins_[i];
    // A penguin that is walking or still dropping into place cannot be picked.
    if (!penguin.getBoundingBox().contains(location) || !isStill(penguin)) continue;
    pathIndex_ = i;
    arrivalMarks_[i]->setVisible(true);
    pulse(*arrivalMarks_[i], 0.3f, 1, 1.4f);
    dragTouchId_ = touch.id;
    lineStart_ = toScreen(penguin.getPosition());
    break;
  }
  // A touch that hits no penguin is accepted as well, but dragTouchId_ stays -1, so its moves are
  // ignored.
  return true;
}

void ContaOrsoPage::onTouchMoved(const Touch& touch) {
  // After arrive, pathIndex_ is -1 while the finger is still down. The rest of that drag does
  // nothing, and a new line needs a new touch.
  if (touch.id != dragTouchId_ || pathIndex_ < 0) return;
  line_->clear();
  line_->drawSegment(lineStart_, touch.location, lineRadius(), kLineColour);
  // Near enough means within a twentieth of the window's height, 40 pixels on a window 800 high.
  if (glm::distance(touch.location, arrivalOnScreen(pathIndex_)) < 0.05f * getScreenSize().height) arrive();
}

void ContaOrsoPage::onTouchEnded(const Touch& touch) {
  if (touch.id != dragTouchId_) return;
  hideArrivalMarks();
  line_->clear();
  pathIndex_ = -1;
  dragTouchId_ = -1;
}

void ContaOrsoPage::hideArrivalMarks() {
  for (const auto& mark : arrivalMarks_) {
    mark->stopAllActions();
    mark->setVisible(false);
    mark->setScale(1);
  }
}

void ContaOrsoPage::arrive() {
  // Cleared before anything else, so further moves of the same finger cannot start this walk
  // twice.
  const int index = std::exchange(pathIndex_, -1);
  playSound("attach.mp3");
  stopPulse(*arrivalMarks_[index], 1);
  arrivalMarks_[index]->setVisible(false);
  mascot_->setRandomIdleEnabled(false);
  pathPenguins_[index]->runAction(
      sequence(moveTo(1, kPercorsi[index].arrival), call([this, index] { percorsoEnded(index); })));
  hideArrow();
  line_->clear();
  // Counted as the line is finished, not when the walk ends. That way onTouchBegan refuses a
  // penguin too many during the last walk.
  ++count_;
  playSound(numberVoice(count_));
  if (count_ == target_) closeStep();
}

void ContaOrsoPage::percorsoEnded(int index) {
  if (count_ == target_) cheer(*mascot_);
  mascot_->setRandomIdleEnabled(true);

  const RefPtr<Node> penguin = pathPenguins_[index];
  const Vec2 place = lineUpPlace(std::ssize(linedUp_));
  linedUp_.push_back(penguin);
  // Walks at half a background width a second: on a background 2000 wide, 500 pixels take 0.5 s.
  const float seconds = glm::distance(penguin->getPosition(), place) / (sfondoSize().width / 2);
  penguin->runAction(sineIn(moveTo(seconds, place)));

  const Vec2 start = kPercorsi[index].start;
  Sprite* next = addProp("cont_orso_pinguino.png", {start.x, onSfondo(0, 1.3f).y});
  next->runAction(moveTo(0.5f, start));
  // The old penguin is already in linedUp_, so this slot can take the new one, which becomes
  // pickable when its drop ends.
  pathPenguins_[index] = next;
}

void ContaOrsoPage::closeStep() {
  if (targetObject_) {
    targetObject_->runAction(sequence(delay(2), soundEffect(numberVoice(target_, NumberVoice::Cheering)),
                                      scaleTo(0.3f, 1.1f), scaleTo(0.3f, 1), scaleTo(0.3f, 1.1f),
                                      scaleTo(0.9f, 0)));
  }
  const float stopHidden = onSfondo(0, 1.2f).y;
  // The sign folds to nothing, then goes back above the background at full size, because nextStep
  // brings it down with a move alone.
  stop_->runAction(sequence(delay(2), backIn(scaleTo(0.5f, 0)), callWithNode([stopHidden](Node& stop) {
                              stop.setPositionY(stopHidden);
                              stop.setScale(1);
                            })));
  runInstead(*mascot_, sequence(delay(3), soundEffect("car_start.mp3"),
                                easeIn(moveTo(2, {1.5f * sfondoSize().width, mascot_->getPositionY()}), 2)));
  // Matches the bear's exit: it waits 3 s and drives for 2 s. The last penguin's walk of 1 s is
  // over well before that.
  runAfter(5, [this] { nextStep(); });
}

void ContaOrsoPage::eventGameEnded() {
  NumbersPage::eventGameEnded();
  driveIn(0, easeOut(moveTo(1.5f, onSfondo(kBearStop.x, kBearStop.y)), 2));
  const float hop = 0.1f * sfondoSize().height;
  const auto hopInPlace = [hop](const Nodes& penguins, float after) {
    for (int i = 0; i < std::ssize(penguins); ++i) {
      // The delay is inside the repeat, so each penguin keeps its own rhythm: the first hops every
      // 0.35 s, the second every 0.45 s.
      penguins[i]->runAction(
          sequence(delay(after), repeat(sequence(delay((i + 1) / 10.f), jumpBy(0.25f, {}, hop, 1)), 30)));
    }
  };
  hopInPlace(linedUp_, 1);
  hopInPlace(pathPenguins_, 1.2f);
}

}  // namespace fennimo
