/*
 * Plays a matching game in rounds on a train that crosses the background. nextStep clears the last
 * round, slides the loose numbers up from below, hides the targets and drives the train in. A
 * right match reaches eventAssociationOk, which fixes a copy of the number on the train; once no
 * number is left, driveOff sends the train away and asks for the next round. stepNodes_ keeps the
 * numbers, targets and copies until the next round removes them.
 */
#include "pages/numbers/AssociationPuzzolaPage.h"

#include <optional>

#include "core/Motion.h"
#include "pages/common/Numerals.h"
#include "pages/common/Train.h"

namespace fennimo {
namespace {

/// Where the first round shows each number on its wagon, in the train's pixels.
constexpr Vec2 kWagonPlaces[] = {{92, 137}, {260, 149}, {457, 159}, {682, 169}};

// Gives nothing for a name without a digit or with one outside 1 to 4, so the caller has to check.
// A 3 before the extension gives the third entry, {457, 159}.
std::optional<Vec2> wagonPlace(const std::string& file) {
  const auto number = digitBeforeExtension(file, FinalZero::Zero);
  if (!number || *number < 1 || *number > std::ssize(kWagonPlaces)) return std::nullopt;
  return kWagonPlaces[*number - 1];
}

}  // namespace

bool AssociationPuzzolaPage::init() {
  if (!AssociationPage::init()) return false;
  playTheme("maintheme_2.mp3");
  setRadiusDistance(12);
  loadSfondo();
  train_ = getSfondo()->addChild(create<Train>("ord_puzzola_treno.png"));
  train_->setPosition(onSfondo(-0.5f, 0.4f));
  train_->addWheel(*train_, "ord_puzzola_treno_ruota_post.png", {0.78f, 0.27f});
  train_->addWheel(*train_, "ord_puzzola_treno_ruota_ant.png", {0.92f, 0.15f});
  mascot_ = addMascot(
      *train_,
      {.skeleton = "skin_ESAGONO_Numbers", .skin = "puzzola", .scale = 0.15f, .mirrored = true, .z = -1});
  mascot_->setPosition(1020, 210);  // in the cab
  addCelebration({.pictures = balloonSet("frutta", 6),
                  .modality = BalloonsModality::Falling,
                  .balloonScale = 0.26f,
                  .timeSpeed = 0.3f});
  mascot_->startFSM();
  nextStep();
  trackScreen("OrdinaPuzzola Numbers");
  return true;
}

bool AssociationPuzzolaPage::nextStep() {
  if (!AssociationPage::nextStep()) return false;
  // Comes after the base has granted the round: if it refuses, the numbers already on the wagons
  // stay there.
  for (const auto& node : stepNodes_) node->removeFromParent();
  stepNodes_.clear();
  bringNumbers();
  for (const auto& target : assObjectListB_) {
    target->setVisible(false);
    getSfondo()->addChild(target, 0);
    stepNodes_.push_back(target);
  }
  if (getNstep() == 1) showTheAnswer();
  driveIn();
  runAfter(1, [this, whistle = getNstep() == 1 ? 2.9f : 0.9f] {
    playSound("trenino_ciufciuf.mp3");
    runAfter(whistle, [] { playSound("slide_whistle_up.mp3"); });
  });
  // With nothing to place the round is over as soon as it has begun.
  if (assObjectListA_.empty()) driveOff();
  return true;
}

void AssociationPuzzolaPage::bringNumbers() {
  // The first round waits for showTheAnswer: its first picture jumps at 2.1 s and is gone at 2.9
  // s, and the first number rises at 3 + 0.1 = 3.1 s.
  const float wait = getNstep() == 1 ? 3 : 1.2f;
  for (int i = 1; const auto& number : assObjectListA_) {
    const Vec2 place = number->getFinalPos();
    number->setPosition(place.x, -0.5f * sfondoSize().height);
    getSfondo()->addChild(number);
    stepNodes_.push_back(number);
    number->runAction(sequence(delay(i++ / 10.f + wait), easeOut(moveTo(1, place), 2)));
  }
}

void AssociationPuzzolaPage::showTheAnswer() {
  const float drop = -4 * train_->getContentSize().height;
  for (int j = 0; const auto& target : assObjectListB_) {
    // Counted before the skip, so a target without a wagon place still uses up its tenth of a
    // second.
    ++j;
    const auto place = wagonPlace(target->getFileName());
    if (!place) continue;
    Sprite* number = addSprite(*train_, target->getFileName(), *place);
    number->runAction(sequence(delay(j / 10.f + 2),
                               jumpTo(0.8f, {place->x, drop}, train_->getContentSize().height, 1),
                               removeSelf()));
  }
}

void AssociationPuzzolaPage::driveIn() {
  train_->standAt(-0.5f);
  runInstead(*train_, easeOut(train_->driveTo(0.5f), 3));
  train_->turnWheels(2);
}

void AssociationPuzzolaPage::driveOff() {
  runInstead(*train_, easeIn(train_->driveTo(1.5f), 3));
  train_->turnWheels([] { return easeIn(rotateBy(2, 360), 1.5f); });
  // The next round is asked for 0.5 + 2.5 = 3 s after the start, when the wheels have ended their
  // 2 s turn.
  runAfter(0.5f, [this] {
    playSound("trenino_ciufciuf.mp3");
    runAfter(2.5f, [this] { nextStep(); });
  });
}

void AssociationPuzzolaPage::eventAssociationOk(AssociationObject* a, AssociationObject* b) {
  mascot_->setRandomIdleEnabled(true);
  if (const auto number = digitBeforeExtension(a->getFileName(), FinalZero::Zero))
    playSound(numberVoice(*number));
  // As a child of the train the copy drives off with it. The conversion uses the train's present
  // position, so it fits the wagon only while the train stands at its stop.
  stepNodes_.push_back(
      addSprite(*train_, a->getFileName(), convertPoint(b->getFinalPos(), *getSfondo(), *train_)));
  playSound("attach.mp3");
  if (!assObjectListA_.empty()) return;
  cheer(*mascot_);
  driveOff();
}

void AssociationPuzzolaPage::eventGameEnded() {
  MascotAssociationPage::eventGameEnded();
  driveIn();
}

}  // namespace fennimo
