/*
 * Plays rounds of hide-and-seek: bushes fall in, animals pop up at bushes not their own and run
 * behind their own, and the child looks for them. nextStep draws a round, drops the bushes, hides
 * the animals and opens touch only after a wait. Each find reported to eventAssociationOk counts
 * creaturesLeft_ down; at zero the plain is cleared and the next round starts.
 */
#include "pages/savanna/LogicaIenaPage.h"

#include <algorithm>

#include "pages/common/DropInFindPage.h"

namespace fennimo {
namespace {

/// The run's bend is taken a little past the end of each stretch of the spline, so that it swings wide.
constexpr float kBendAt = 1.4f;
constexpr float kTension = 0.5f;

}  // namespace

bool LogicaIenaPage::init() {
  if (!WithMascot::init()) return false;
  playTheme("maintheme_4.mp3");
  loadSfondo();
  mascot_ = addMascot(
      {.skeleton = "skin_ROMBO_Savana", .skin = "iena", .scale = 0.12f, .at = {0.73f, 0.74f}, .z = 1});
  mascot_->startFSM();
  // The hyena peeps out from behind a bush ("cespuglio") of its own.
  addProp("Logica_iena_cespuglio.png", onSfondo(0.69f, 0.7f), 1);
  nextStep();
  addCelebration({.pictures = balloonSet("insetti", 6),
                  .modality = BalloonsModality::Crossing,
                  .balloonScale = 0.23f,
                  .explosionScale = 0.2f,
                  .timeSpeed = 0.6f});
  trackScreen("LogicaIena Savana");
  return true;
}

int LogicaIenaPage::creaturesToHide(int bushes, int creatures, std::uint32_t draw) {
  // An even draw leaves one bush empty, an odd one two: five bushes hide four or three animals.
  // Two bushes with an odd draw would give 0, which is raised to 1. The cap by `creatures` comes
  // last, so that hideCreatures never indexes past the end of list A.
  const int hidden = bushes - (draw % 2 == 0 ? 1 : 2);
  return std::min(std::max(hidden, 1), creatures);
}

std::vector<Vec2> LogicaIenaPage::runBetween(Vec2 start, Vec2 end, float bend) {
  // The bend moves the middle in height only: from (0, 0) to (100, 200) with a bend of 0.25 it is
  // (50, 50), which makes `first` (25, 25) and `second` (75, 125).
  const Vec2 middle{(start.x + end.x) / 2, start.y + (end.y - start.y) * bend};
  const Vec2 first = (start + middle) * 0.5f, second = (middle + end) * 0.5f;
  return {start, first, cardinalSplineAt(start, first, middle, second, kTension, kBendAt),
          cardinalSplineAt(first, middle, second, end, kTension, kBendAt), end};
}

bool LogicaIenaPage::nextStep() {
  // With a single bush an animal could start nowhere but at its own.
  do {
    if (!TrovaBasePage::nextStep()) return false;
  } while (getAssObjectListB().size() < 2);

  creatures_.clear();
  dropBushes();
  hideCreatures(
      creaturesToHide(std::ssize(getAssObjectListB()), std::ssize(getAssObjectListA()), random32()));
  runAction(sequence(delay(2), soundEffect("slide_whistle_up.mp3"), delay(1),
                     call([this] { setTouchActive(true); })));
  return true;
}

void LogicaIenaPage::dropBushes() {
  for (int i = 0; const auto& bush : getAssObjectListB()) {
    getSfondo()->addChild(bush, 1);
    dropIn(*bush, i++, sfondoSize());
  }
}

void LogicaIenaPage::hideCreatures(int count) {
  const auto& bushes = getAssObjectListB();
  std::vector<Vec2> starts;
  for (int i = 0; i < count; ++i) {
    AssociationObject* creature = getAssObjectListA()[i];
    const AssociationObject* home = objectWithId(bushes, creature->getIdObj());
    if (!home) continue;
    // Each starts at another bush than its own, and no two at the same one.
    AssociationObjects others;
    std::ranges::copy_if(bushes, std::back_inserter(others), [&](const auto& bush) {
      return bush.get() != home && std::ranges::find(starts, bush->getFinalPos()) == starts.end();
    });
    if (others.empty()) continue;
    // The bushes' final places are read, not their current ones, because dropBushes has only just
    // sent them on their way.
    const Vec2 start = randomOf(others)->getFinalPos(), end = home->getFinalPos();
    starts.push_back(start);

    creature->setScale(0);
    creature->setPosition(start);
    creature->setFinalPos(end);
    // Below the bushes, which have z 1, so that the animal ends its run hidden.
    getSfondo()->addChild(creature, 0);
    const float bend = static_cast<float>(random32() % 10000) / 9999;
    creature->runAction(
        sequence(delay(1), scaleTo(0.5f, 1), delay(1), catmullRomTo(1, runBetween(start, end, bend))));
    creatures_.emplace_back(creature);
  }
  // Counts the animals really placed, which can be fewer than `count`: those without a bush or a
  // free start are skipped.
  creaturesLeft_ = std::ssize(creatures_);
}

bool LogicaIenaPage::onTouchBegan(const Touch& touch) {
  if (AssociationObject* creature = objectAt(creatures_, touch.location)) {
    setCurrentObjA(creature);
    return TrovaBasePage::onTouchBegan(touch);
  }
  if (getAssObject(touch.location)) eventAssociationUncorrected(nullptr, nullptr);
  return false;
}

void LogicaIenaPage::sendAway(AssociationObject& bush, float after) {
  const float height = bush.getBoundingBox().size.height;
  bush.runAction(sequence(delay(after), jumpBy(0.5f, {0, 0}, height, 1),
                          moveBy(0.5f, {0, -sfondoSize().height}), removeSelf()));
}

void LogicaIenaPage::eventAssociationOk(AssociationObject* creature, AssociationObject* bush) {
  creature->runAction(
      sequence(repeat(sequence(scaleTo(0.5f, 1.3f), scaleTo(0.5f, 1)), 3), scaleTo(0.5f, 0), removeSelf()));
  // Found: the bush is no longer one to tap.
  removeFromListB(bush);
  sendAway(*bush);
  playSound("Cespuglio.mp3");
  if (--creaturesLeft_ > 0) return setTouchActive(true);

  setTouchActive(false);
  cheer(*mascot_);
  for (const auto& other : getAssObjectListB()) sendAway(*other, 1);
  // Four seconds outlast the farewells: the animal pulses for 3 seconds and shrinks for 0.5, and
  // the other bushes are gone after 2.
  runAfter(4, [this] { nextStep(); });
}

void LogicaIenaPage::eventAssociationUncorrected(AssociationObject*, AssociationObject*) {
  mascot_->handleInput(INPUT_NO);
}

}  // namespace fennimo
