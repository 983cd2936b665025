/*
 * Plays a letter-writing round with an animal stuck in a tree, which the character fetches down
 * when the letter is done. `nextStep` resets both of them and shows the letter late, and
 * `eventLevelEnded` starts the rescue, the praise and the wait for the next round side by side.
 * The rescue takes 2.9 s and the wait 4 s, so the actions have ended before `nextStep` puts
 * everything back.
 */
#include "pages/abc/Scrivi4Page.h"

#include "pages/common/TracingEffects.h"

namespace fennimo {
namespace {

constexpr int kZ = 5;
constexpr Vec2 kMascotAt{0.25f, 0.25f};
constexpr Vec2 kBranch{0.68f, 0.65f};
constexpr Vec2 kBottom{0.5f, 0};

/// The letter shows this long after its round begins.
constexpr float kRevealSeconds = 1.5f + 0.9f;
/// From the letter done to the next round, however long the praise.
constexpr float kNextRoundSeconds = 4;

// For kind 2 the names end in "animaletto02.png" in the tree and "animaletto_down02.png" in the
// fall. The zero is fixed, so this suits kinds of one digit.
std::string animalPicture(int kind, bool falling) {
  return std::string("Scrivi_4_albero_animaletto") + (falling ? "_down0" : "0") + std::to_string(kind) +
         ".png";
}

}  // namespace

bool Scrivi4Page::init() {
  if (!openLetterFrame("maintheme_4.mp3")) return false;
  setShowArrowAnyPoint(true);
  mascot_ = addLetterMascotOnPage({.scale = 0.12f, .at = kMascotAt, .mirrored = true, .z = kZ});
  animal_ = addSprite(*this, animalPicture(1, false), toScreen(onSfondo(kBranch.x, kBranch.y)), kZ, kBottom);
  animal_->setScale(getSfondo()->getScale());
  // A child of the animal, so it follows every move of its parent and only the parent needs an
  // action for the fall.
  falling_ =
      addSprite(*animal_, animalPicture(1, true), {animal_->getContentSize().width / 2, 0}, 0, kBottom);
  falling_->setOpacity(0);
  addTracingCelebration(BalloonsModality::Crossing);
  setTrattImagePosition(toScreen(onSfondo(0.5f, 0.45f)));
  setLineScale(120);
  startFrame("Scrivi4 ABC");
  sayPhrases(*this, {26, 51});
  return true;
}

void Scrivi4Page::putAnimalInTree() {
  const int kind = randomBelow(3) + 1;
  animal_->setPicture(animalPicture(kind, false));
  animal_->setAnchorPoint(kBottom);
  animal_->setPosition(toScreen(onSfondo(kBranch.x, kBranch.y)));
  animal_->setOpacity(255);
  falling_->setPicture(animalPicture(kind, true));
  falling_->setAnchorPoint(kBottom);
  // Pictures may differ in width, so the middle is taken again after the new one is set.
  falling_->setPosition({animal_->getContentSize().width / 2, 0});
  falling_->setOpacity(0);
}

bool Scrivi4Page::nextStep() {
  // The frame's round, with the letter fading in late instead of popping up.
  if (!LineeRetteBasePage::nextStep()) return false;
  // The rescue leaves the character on the ground below the branch.
  mascot_->setPosition(toScreen(onSfondo(kMascotAt.x, kMascotAt.y)));
  putAnimalInTree();
  revealGuides(*this, kRevealSeconds);
  return true;
}

void Scrivi4Page::eventLevelEnded() {
  showFinishedLetter();
  rescueAnimal();
  const auto& dictionary = DizionarioObj::sharedInstance();
  runAction(dictionary.getAudioSequenceFrase({DizionarioObj::getRandomIdEsclamazione(), 46}));
  runAfter(kNextRoundSeconds, [this] { nextStep(); });
}

void Scrivi4Page::rescueAnimal() {
  const float height = getScreenSize().height;
  const Vec2 start = mascot_->getPosition();
  const Vec2 animal = animal_->getPosition();
  const float ground = toScreen(onSfondo(0, 0.2f)).y;
  // The first hop covers half the way across: from x = 200 to an animal at 600 it lands at 400.
  // The second ends at the animal 1.9 s after the start, from 0.5 + 0.7 + 0.7, and the delay of
  // the animal's own action below must match that sum.
  mascot_->runAction(
      sequence(delay(0.5f), call([this] { dressForFlight(*mascot_); }), soundEffect("saltello_boing.mp3"),
               jumpTo(0.7f, {(start.x + animal.x) / 2, start.y}, 0.2f * height, 1),
               soundEffect("saltello_boing.mp3"), jumpTo(0.7f, animal, 0.4f * height, 1),
               soundEffect("yuppy.mp3"), exponentialOut(moveTo(1, {animal.x, ground})), call([this] {
                 mascot_->getSkeleton()->play(BruminoObject::kCapeTrack, "mantello_giu");
                 mascot_->handleInput(INPUT_ARM_DOWN);
               })));

  // It lets go as the character reaches it, and they come down together.
  const Vec2 landing(animal.x + animal_->getBoundingBox().size.width / 2, toScreen(onSfondo(0, 0.1f)).y);
  animal_->runAction(sequence(delay(1.9f), call([this] {
                                falling_->setOpacity(255);
                                animal_->setOpacity(0);
                              }),
                              exponentialOut(moveTo(1, landing))));
}

}  // namespace fennimo
