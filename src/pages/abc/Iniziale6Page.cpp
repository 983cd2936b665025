/*
 * Runs rounds of archery in which lettered balloons drift up across a target and a tap looses an
 * arrow at them. A round clears the nodes of the last one, counts the balloons to hit and launches
 * them; each balloon then restarts itself on arrival, so it circulates until it is hit or the
 * round ends. A tap on a right balloon switches touch off until the hit has been handled. That
 * handler lowers letterBalloonsLeft_ and either hands touch back or closes the round and schedules
 * the next.
 */
#include "pages/abc/Iniziale6Page.h"

#include <algorithm>
#include <cmath>

#include "core/effects/FollowBone.h"
#include "pages/common/Explosion.h"

namespace fennimo {
namespace {

constexpr Color kPurple{128, 0, 128};
/// The tag of a balloon's letter.
constexpr int kLetterTag = 1;

/// A fraction from 0 to 1 in ten thousand steps, from one draw.
float fraction() { return static_cast<float>(random32() % 10000) / 9999; }

}  // namespace

bool Iniziale6Page::init() {
  if (!WithWordCard::init()) return false;
  playTheme("maintheme_3.mp3");
  loadSfondo();

  target_ = create<PLOVA_TouchObject>("Iniziale_6_bersaglio.png");
  if (!target_) return false;
  target_->setDisableDispatcher(true);
  target_->setDiscardTouchOnAlphaChannel(true);
  target_->setPosition(onSfondo(0.615f, 0.5f));
  getSfondo()->addChild(target_);

  mascot_ = addLetterMascot(*getSfondo(), getIdPimbo(),
                            {.scale = 0.13f, .at = {0.26f, 0.14f}, .mirrored = true, .z = 1});
  addBow();
  mascot_->startFSM();
  mascot_->handleInput(INPUT_ARM_UP);  // the arm that holds the bow

  letterBalloon_ = addProp("Iniziale_6_balloon.png", onSfondo(0.265f, 0.34f), 0, {0.5f, 0});
  // Hidden until nextStep grows it; the end of a round shrinks it to nothing again.
  letterBalloon_->setScale(0);

  nextStep();
  sayPhrases(*this, {random32() % 2 == 1 ? 8 : 7});
  addCelebration(abcCelebration(BalloonsModality::Rising, 0.26f, 0.5f));
  trackScreen("Iniziale6 ABC");
  return true;
}

void Iniziale6Page::addBow() {
  bow_ = addSprite(*this, "Iniziale_6_arco.png", {}, 1);
  // The bow hangs on the page and not on the background, so it has to take over the background's
  // scale itself.
  bow_->setScale(getSfondo()->getScale());
  nockedArrow_ = addSprite(*bow_, "Iniziale_6_freccia.png", bow_->getContentSize().middle());
  followBone(*bow_, *mascot_, {"MANO DESTRA", {-0.3f, 0.1f}});
}

bool Iniziale6Page::nextStep() {
  // These are the conditions onTouchBegan sets for a hit. In a round without such a balloon no hit
  // could ever lead on to the next one.
  if (!nextPlayableStep([this](const AssociationObject& balloon) {
        return balloon.getIdObj() >= kLetterBalloonId && wantedFor(balloon);
      }))
    return false;

  // std::exchange empties the member first and hands the old list to the loop, which keeps it
  // alive until the last node is removed.
  for (const auto& node : std::exchange(stepNodes_, {})) node->removeFromParent();
  letterBalloonsLeft_ = 0;

  AssociationObject* wanted = randomOf(getAssObjectListA());
  setCurrentObjA(wanted);
  wanted->setScale(0);
  wanted->setOpacity(0);
  stepNodes_.emplace_back(getSfondo()->addChild(wanted, 1));
  // Each round adds its label, on those of the rounds before.
  addLetterLabel(*letterBalloon_, getLetter(), {0.5f, 0.5f}, 140, kPurple);

  float start = 0;
  for (bool first = true; const auto& balloon : getAssObjectListB()) {
    // The first balloon sets off at once and each later one 1 to 1.5 s after the one before, so
    // the third starts between 2 and 3 s.
    if (!std::exchange(first, false)) start += 1 + 0.5f * fraction();
    launch(*balloon, start);
  }

  letterBalloon_->runAction(sequence(delay(2), elasticOut(scaleTo(1.6f, 1), 0.3f)));
  // The object stays at opacity 0 while it grows. What counts is the end of its action, which
  // turns touch on 3 s into the round.
  wanted->runAction(sequence(delay(2.5f), backOut(scaleTo(0.5f, 1)), call([this] { setTouchActive(true); })));
  runAction(sequence(delay(2), soundEffect("slide_whistle_up.mp3")));
  return true;
}

void Iniziale6Page::launch(AssociationObject& balloon, float seconds) {
  balloon.setAnchorPoint({0.5f, 0.8f});
  stepNodes_.emplace_back(getSfondo()->addChild(&balloon));
  std::string letter = anotherLetter(getLetter());
  if (balloon.getIdObj() >= kLetterBalloonId) {
    letter = getLetter();
    balloon.setLocalZOrder(1);
    // Counts just the balloons that onTouchBegan accepts as hits. One without an A object would
    // otherwise keep the round waiting for a hit that can't come.
    if (wantedFor(balloon)) ++letterBalloonsLeft_;
  }
  addLetterLabel(balloon, letter, {0.5f, 0.7f}, 120, kWhite)->setTag(kLetterTag);
  // The wait is the balloon's own, so that it goes with the balloon.
  balloon.runAction(sequence(delay(seconds), callWithNode([this](Node& node) {
                               startBalloon(static_cast<AssociationObject&>(node));
                             })));
}

void Iniziale6Page::startBalloon(AssociationObject& balloon) {
  balloon.stopAllActions();
  const float x = target_->getPositionX(), width = target_->getBoundingBox().size.width;
  // The lane lies within 40 % of the target's width on either side of its middle. The last
  // argument shrinks as the balloons grow in number: on a background 1000 wide, 5 balloons give
  // 0.3 * 1000 / 5 = 60.
  const float lane = lanes_.take(x - 0.4f * width, x + 0.4f * width,
                                 0.3f * sfondoSize().width / static_cast<float>(getAssObjectListB().size()));
  const float height = balloon.getBoundingBox().size.height;
  const Node& sfondo = *getSfondo();
  // Both ends are heights in the window, converted because the balloon's position is in the
  // background's space. The x stays the lane's, so the balloon goes straight up, in 8 to 16 s.
  const Vec2 from{lane, sfondo.convertToNodeSpace({0, -height}).y};
  const Vec2 to{lane, sfondo.convertToNodeSpace({0, getScreenSize().height + height}).y};
  balloon.setVisible(true);
  balloon.setPosition(from);
  balloon.runAction(sequence(moveTo(8 + 8 * fraction(), to), callWithNode([this](Node& node) {
                               startBalloon(static_cast<AssociationObject&>(node));
                             })));
}

// Returns the first A object with the balloon's id. The pointer is borrowed from the list, so a
// caller that needs it after a wait must hold a reference, as onTouchBegan does.
AssociationObject* Iniziale6Page::wantedFor(const AssociationObject& balloon) const {
  // The A objects are never shown.
  const auto& wanted = getAssObjectListA();
  const auto found =
      std::ranges::find_if(wanted, [&balloon](const auto& a) { return a->getIdObj() == balloon.getIdObj(); });
  return found == wanted.end() ? nullptr : found->get();
}

bool Iniziale6Page::isUnder(const AssociationObject& balloon, Vec2 world) {
  const Node* parent = balloon.getParent();
  // A hit balloon stays on the background at opacity 0 while its letter pulses; the opacity test
  // keeps it from being hit again.
  return parent && balloon.getOpacity() != 0 &&
         balloon.getBoundingBox().contains(parent->convertToNodeSpace(world));
}

bool Iniziale6Page::canBeHit(const AssociationObject& balloon) const {
  return balloon.getParent() && balloon.getOpacity() != 0 && balloon.getIdObj() >= kLetterBalloonId &&
         wantedFor(balloon);
}

bool Iniziale6Page::isInShootingArea(Vec2 world) const {
  if (!target_->containsTouchLocation(world) || target_->getIsLastTouchOnAlphaChannel()) return false;
  // In the background's space, like the tap it is compared with. With the target's middle at 500
  // and a height of 400, the line is at 500 - 160 = 340.
  const float lowest = target_->getPositionY() - 0.4f * target_->getBoundingBox().size.height;
  return getSfondo()->convertToNodeSpace(world).y > lowest;
}

bool Iniziale6Page::onTouchBegan(const Touch& touch) {
  if (!getTouchActive() || !isInShootingArea(touch.location)) return false;

  for (const auto& balloon : getAssObjectListB()) {
    // Balloons with other letters are passed over, not answered, so a tap where one overlaps a
    // balloon with the right letter still counts as a hit.
    if (!isUnder(*balloon, touch.location) || balloon->getIdObj() < kLetterBalloonId) continue;
    const RefPtr<AssociationObject> wanted = wantedFor(*balloon);
    if (!wanted) continue;
    // Must come before the wait below: a second tap within those 0.12 s could hit the same balloon
    // and lower the count twice.
    setTouchActive(false);
    setCurrentObjA(wanted);
    const Size box = balloon->getBoundingBox().size;
    launchArrow(toScreen(balloon->getPosition() - Vec2{box.width / 2, 0.15f * box.height}));
    // The lambda holds references of its own, so both objects are still there when the arrow
    // arrives.
    runAfter(0.12f, [this, wanted, hit = RefPtr(balloon)] { eventAssociationOk(wanted, hit); });
    return false;
  }

  // Reached only if no right balloon was under the tap. The mascot reacts once even where several
  // wrong balloons overlap, and the arrow still flies as a miss.
  if (std::ranges::any_of(getAssObjectListB(), [&](const auto& balloon) {
        return isUnder(*balloon, touch.location) && balloon->getIdObj() < kLetterBalloonId;
      }))
    eventAssociationUncorrected(nullptr, nullptr);
  // A miss flies on past the window, aimed from the window's corner rather than from the bow.
  const Vec2 aim = touch.location - bow_->getPosition();
  const float angle = std::atan2(aim.y, aim.x), reach = 1.5f * getScreenSize().width;
  playSound("flip.mp3");
  launchArrow({reach * std::cos(angle), reach * std::sin(angle)});
  return false;
}

void Iniziale6Page::launchArrow(Vec2 destination) {
  // A fade-in left over from the shot before would bring the nocked arrow back too early, so it is
  // stopped before the arrow is hidden.
  nockedArrow_->stopAllActions();
  nockedArrow_->setOpacity(0);
  nockedArrow_->runAction(sequence(delay(0.1f), fadeIn(0.1f)));

  Sprite* arrow = addSprite(*this, "Iniziale_6_freccia.png", bow_->getPosition(), 5);
  arrow->setScale(getSfondo()->getScale());
  // The flight takes 0.12 s over the way from the nocked arrow to the target's middle, and as much longer
  // or shorter as its own way is.
  const Vec2 nock = nockedArrow_->getPosition();
  const float toTarget = distance(nock, target_->getPosition());
  // A way three times as long as toTarget takes 0.36 s. The 1 stands in for a distance of 0, which
  // can't be divided by.
  const float seconds = 0.12f * distance(nock, destination) / (toTarget > 0 ? toTarget : 1);
  arrow->runAction(
      sequence(easeInOut(moveTo(seconds, destination), 0.4f), delay(2), fadeOut(0.5f), removeSelf()));
}

void Iniziale6Page::eventAssociationOk(AssociationObject* wanted, AssociationObject* balloon) {
  mascot_->nextInput(BruminoObject::happynessAnimation());
  // Ends the climb, so that the letter stays where it was hit and the balloon doesn't start over
  // from below. The node itself has to stay, because the letter hangs on it.
  balloon->stopAllActions();
  balloon->setOpacity(0);
  explodeAt(*getSfondo(), balloon->getPosition());
  playSound(letterVoice(getLetter(), "_FON"));
  if (Node* letter = balloon->getChildByTag(kLetterTag)) letter->setColor(kPurple);
  balloon->runAction(
      sequence(repeat(sequence(scaleTo(0.5f, 1.5f), scaleTo(0.5f, 1)), 3), elasticOut(scaleTo(1, 0), 1)));
  wanted->runAction(sequence(delay(1), fadeOut(1)));

  // With two balloons to hit, the first hit leaves 1 and gives touch back; the second leaves 0 and
  // goes on to close the round.
  if (--letterBalloonsLeft_ > 0) return setTouchActive(true);
  setTouchActive(false);
  letterBalloon_->runAction(backIn(scaleTo(1, 0)));
  for (const auto& other : getAssObjectListB()) {
    if (other == balloon) continue;
    // Also cancels a launch still waiting and the restart on arrival, so no balloon sets off again
    // while it fades.
    other->stopAllActions();
    other->runAction(fadeOut(0.5f));
    if (Node* letter = other->getChildByTag(kLetterTag)) letter->runAction(fadeOut(0.5f));
  }
  runAfter(2.5f, [this] { nextStep(); });
}

void Iniziale6Page::eventAssociationUncorrected(AssociationObject*, AssociationObject*) {
  mascot_->handleInput(INPUT_NO);
}

}  // namespace fennimo
