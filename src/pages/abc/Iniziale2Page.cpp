/*
 * Runs rounds in which fish cross the background and the child taps those with the character's
 * letter. nextStep skips rounds that could not be finished, clears the last round's fish and
 * launches the new ones, while letterFishLeft_ counts the catchable fish. A tap goes through
 * onTouchBegan to one of the two association hooks. The last catch starts the next round after a
 * delay. Touch is off from a catch until the hook or the next round turns it on again, so two
 * catches cannot overlap.
 */
#include "pages/abc/Iniziale2Page.h"

#include <algorithm>

#include "pages/common/BubbleStream.h"

namespace fennimo {
namespace {

/// The tag of a fish's disc ("pallino"), which carries its letter.
constexpr int kDiscTag = 1;

void fadeOutAfter(Node* node, float seconds) {
  // Null is accepted because discOf gives null for a fish without a disc.
  if (node) node->runAction(sequence(delay(seconds), fadeOut(0.5f)));
}

Node* discOf(const Node& fish) { return fish.getChildByTag(kDiscTag); }

}  // namespace

bool Iniziale2Page::init() {
  if (!WithWordCard::init()) return false;
  playTheme("maintheme_3.mp3");
  loadSfondo();
  // The submarine must exist before nextStep, which scales its disc.
  addSubmarine();
  startBubbleStream(*this, {.stem = "Iniziale_2_bolla0", .count = 4});
  nextStep();
  sayPhrases(*this, {6});
  addCelebration(abcCelebration(BalloonsModality::Rising, 0.3f, 0.6f));
  trackScreen("Iniziale2 ABC");
  return true;
}

void Iniziale2Page::addSubmarine() {
  // Its front ("davanti") hides the character's lower half.
  submarine_ = addProp("Iniziale_2_sottomarino_davanti.png", onSfondo(0.295f, 0.5f), 2);
  mascot_ = addLetterMascot(*submarine_, getIdPimbo(),
                            {.scale = 0.13f, .at = {0.55f, 0.64f}, .mirrored = true, .z = -1});
  mascot_->startFSM();

  submarineDisc_ =
      addSprite(*submarine_, "Iniziale_2_pallino_sottomarino.png", pointInContent(*submarine_, 0.55f, 0.47f));
  submarineDisc_->setScale(0);
  addLetterLabel(*submarineDisc_, getLetter(), {0.5f, 0.45f}, 90);

  // Each move and turn is undone by its opposite, so the submarine does not drift. The bob takes
  // 2.4 s and the roll 3.2 s, so the combined motion repeats only every 9.6 s.
  const float bob = 0.05f * sfondoSize().height;
  submarine_->runAction(
      repeatForever(sequence(easeInOut(moveBy(1.2f, {0, bob}), 2), easeInOut(moveBy(1.2f, {0, -bob}), 2))));
  submarine_->runAction(
      repeatForever(sequence(easeInOut(rotateBy(1.6f, 6), 2), easeInOut(rotateBy(1.6f, -6), 2))));
}

bool Iniziale2Page::nextStep() {
  // A round without a fish that can be caught would never end.
  do {
    if (!TrovaBasePage::nextStep()) return false;
  } while (std::ranges::none_of(getAssObjectListB(), [this](const auto& fish) {
    // canBeCaught would also look at caught_, which still holds the previous round's fish at this
    // point.
    return fish->getIdObj() >= kLetterFishId && wantedFor(*fish);
  }));

  // The old fish go only once a playable round is found; when the data runs out they stay.
  for (const auto& fish : std::exchange(fish_, {})) fish->removeFromParent();
  caught_.clear();
  // Must be zero before the launches, which count it up.
  letterFishLeft_ = 0;
  submarineDisc_->setScale(0);

  float start = 0;
  for (bool first = true; const auto& fish : getAssObjectListB()) {
    // The first fish starts at once and the others add up their gaps: gaps of 0.8 and 1.2 s give
    // starts at 0, 0.8 and 2 s.
    if (!std::exchange(first, false)) start += randomBetween(0.5f, 1.5f);
    launch(*fish, start);
  }

  // Touch opens after 1.5 s, when the letter on the submarine has reached full size.
  submarineDisc_->runAction(
      sequence(delay(1), backOut(scaleTo(0.5f, 1)), call([this] { setTouchActive(true); })));
  runAction(sequence(delay(1), soundEffect("slide_whistle_up.mp3")));
  return true;
}

void Iniziale2Page::launch(AssociationObject& fish, float seconds) {
  getSfondo()->addChild(&fish, 0);
  fish_.emplace_back(&fish);
  Sprite* disc = addSprite(fish, "Iniziale_2_pallino_pesce.png", fish.getContentSize().middle());
  disc->setTag(kDiscTag);
  // Lets the letter fade together with its disc.
  disc->setCascadeOpacityEnabled(true);

  std::string letter = anotherLetter(getLetter());
  if (fish.getIdObj() >= kLetterFishId) {
    letter = getLetter();
    fish.setLocalZOrder(1);
    // A fish with the letter but no A object is not counted, or the round would wait for it in
    // vain. With fish 3, 10 and 11 and an A object for 10 only, the count is 1.
    if (canBeCaught(fish)) ++letterFishLeft_;
  }
  addLetterLabel(*disc, letter, {0.5f, 0.4f}, 80, kBlack);
  crossing_.startFishAfter(fish, seconds);
}

AssociationObject* Iniziale2Page::wantedFor(const AssociationObject& fish) const {
  // The A objects are never shown, so none has a parent.
  const auto& wanted = getAssObjectListA();
  const auto found =
      std::ranges::find_if(wanted, [&fish](const auto& a) { return a->getIdObj() == fish.getIdObj(); });
  return found == wanted.end() ? nullptr : found->get();
}

// A catch is remembered by the fish itself, not by its id, so two fish with the same id can each
// be caught.
bool Iniziale2Page::canBeCaught(const AssociationObject& fish) const {
  return fish.getIdObj() >= kLetterFishId && wantedFor(fish) &&
         std::ranges::none_of(caught_, [&fish](const auto& caught) { return caught.get() == &fish; });
}

bool Iniziale2Page::onTouchBegan(const Touch& touch) {
  if (!getTouchActive()) return false;
  const auto under = [&touch](const AssociationObject& fish) {
    const Node* sea = fish.getParent();
    // The bounding box is in the parent's coordinates, so the touch is converted to them; a fish
    // without a parent cannot be hit.
    return sea && fish.getBoundingBox().contains(sea->convertToNodeSpace(touch.location));
  };
  for (const auto& fish : fish_) {
    if (under(*fish) && canBeCaught(*fish)) {
      AssociationObject* wanted = wantedFor(*fish);
      // Touch goes off before the hook, which may turn it on again; the other order would leave it
      // off.
      setTouchActive(false);
      setCurrentObjA(wanted);
      eventAssociationOk(wanted, fish);
      return false;
    }
  }
  // Reached only when no catchable fish was under the finger, so a right fish wins over a wrong
  // one that overlaps it. A fish already caught gives no answer.
  if (std::ranges::any_of(fish_,
                          [&](const auto& fish) { return under(*fish) && fish->getIdObj() < kLetterFishId; }))
    eventAssociationUncorrected(nullptr, nullptr);
  return false;
}

void Iniziale2Page::eventAssociationOk(AssociationObject*, AssociationObject* fish) {
  mascot_->handleInput(BruminoObject::happynessAnimation());
  playSound("pong.mp3");
  playSound(letterVoice(getLetter(), "_FON"));
  caught_.emplace_back(fish);
  --letterFishLeft_;

  // Into the submarine.
  fish->stopAllActions();
  fish->runAction(rotateBy(1, fish->isFlippedX() ? -360 : 360));
  // The target is read once, so the fish heads for where the submarine was at the catch, although
  // it keeps bobbing.
  fish->runAction(
      backOut(moveTo(1, submarine_->getPosition() - Vec2{0, 0.3f * submarine_->getContentSize().height})));
  fish->runAction(backOut(scaleTo(1, 0.7f)));
  // The swim ends after 1 s and the fade runs from 1.5 to 2 s, before the next round begins at 2.5
  // s.
  fadeOutAfter(fish, 1.5f);
  fadeOutAfter(discOf(*fish), 1.5f);

  // With letters left, the next fish can be tapped while this one is still swimming in.
  if (letterFishLeft_ > 0) return setTouchActive(true);
  for (const auto& other : fish_) {
    if (other != fish) fadeOutAfter(discOf(*other), 0);
  }
  submarineDisc_->runAction(backIn(scaleTo(0.5f, 0)));
  runAfter(2.5f, [this] { nextStep(); });
}

// The arguments are null when the call comes from onTouchBegan, so they must not be dereferenced.
void Iniziale2Page::eventAssociationUncorrected(AssociationObject*, AssociationObject*) {
  mascot_->handleInput(INPUT_NO);
}

}  // namespace fennimo
