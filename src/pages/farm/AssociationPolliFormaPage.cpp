/*
 * Plays rounds in which chicks hop in from the right and birds rise from below, then sinks each
 * matched pair. The birds are seated on the targets, so moving a target moves its bird, and birdOf
 * finds the bird again when a match succeeds or fails. When list A is empty, the next round is
 * scheduled. mascot_ is assigned only at the game's end, so the handlers for single matches turn
 * to the target's bird instead.
 */
#include "pages/farm/AssociationPolliFormaPage.h"

#include "pages/common/Seats.h"

namespace fennimo {
namespace {

constexpr float kBirdScale = 0.25f;
constexpr int kFrontZ = 1;
constexpr int kChickZ = 1;
constexpr int kHops = 6;
constexpr int kHen = 1;

/// A bird for each shape, by category.
const Cast kBirds[] = {
    {kHen, "skin_CERCHIO_Farm", {"gallina bianca"}},
    {2, "skin_ROMBO_Farm", {"gallo"}},
    {3, "skin_TRIANGOLO_Farm", {"tacchino"}},
    {4, "skin_QUADRATO_Farm", {"anatra"}},
};

/// The bird of the highest of `categories` that has one; null if none has.
RefPtr<BruminoObject> makeBird(const std::vector<int>& categories) {
  const Cast* bird = castOf(kBirds, categories);
  // A category without a bird is allowed and gives null, which raiseBirds tests before seating.
  return bird ? makeCharacter(*bird, kBirdScale) : nullptr;
}

/// Where a target waits out of sight, and where it and its chick sink to.
float belowTheTrough(const AssociationObject& target) { return -target.getBoundingBox().size.height; }

}  // namespace

bool AssociationPolliFormaPage::init() {
  if (!AssociationPage::init()) return false;
  playTheme("maintheme_2.mp3");
  setRadiusDistance(15);
  loadSfondo();
  addProp("for_polli_bg_front.png", {0, 0}, kFrontZ, {0, 0});
  addCelebration({.pictures = balloonSet("dolci", 5),
                  .modality = BalloonsModality::Falling,
                  .balloonScale = 0.23f,
                  .timeSpeed = 0.2f});
  nextStep();
  trackScreen("PolliForma Farm");
  return true;
}

BruminoObject* AssociationPolliFormaPage::birdOf(const AssociationObject& target) {
  return characterOn(target);
}

bool AssociationPolliFormaPage::nextStep() {
  if (!AssociationPage::nextStep()) return false;
  hopIn();
  raiseBirds();
  return true;
}

void AssociationPolliFormaPage::hopIn() {
  const float rightEdge = visibleSfondo().maxX();
  const float height = 0.1f * sfondoSize().height;
  for (int i = 0; const auto& chick : assObjectListA_) {
    const float y = chick->getPositionY();
    const float start = rightEdge + chick->getBoundingBox().size.width;
    // The way is split into equal hops that end exactly at the final x. With a start at 2200 and a
    // final x of 1000, the stride is 200 and the landings are 2000, 1800 and so on down to 1000.
    const float stride = (start - chick->getFinalPos().x) / kHops;
    chick->setPosition({start, y});
    getSfondo()->addChild(chick, kChickZ);

    std::vector<ActionPtr> hops;
    // The counter is raised first, so the chicks set off 0.1 s, 0.2 s, 0.3 s and so on after the
    // call, one behind the other.
    hops.push_back(delay(0.1f * float(++i)));
    for (int k = 1; k <= kHops; ++k) {
      hops.push_back(jumpTo(0.25f, {start - stride * float(k), y}, height, 1));
      // Placed after its jump in the sequence, the sound plays on landing.
      hops.push_back(soundEffect("Pulcino_Boing.mp3"));
    }
    chick->runAction(sequence(std::move(hops)));
  }
}

void AssociationPolliFormaPage::raiseBirds() {
  for (const auto& target : assObjectListB_) {
    target->setOpacity(0);
    if (const auto bird = makeBird(target->getCategoryList())) seat(*target, bird);
    // The final x with a y below zero makes the rise a straight line upwards.
    target->setPosition({target->getFinalPos().x, belowTheTrough(*target)});
    getSfondo()->addChild(target);
    target->runAction(sequence(delay(randomBetween(0, 1)), easeOut(moveTo(1.f, target->getFinalPos()), 2)));
  }
}

void AssociationPolliFormaPage::eventAssociationTouchBegan(AssociationObject* chick) {
  // The chick is only hidden; eventAssociationOk shows it again beside the bird.
  chick->setVisible(false);
  playSound("detach.mp3");
}

void AssociationPolliFormaPage::eventAssociationOk(AssociationObject* chick, AssociationObject* target) {
  playSound("attach.mp3");
  if (BruminoObject* bird = birdOf(*target)) bird->nextInput(INPUT_HAPPY2);

  // Place and size are taken before the target starts to sink, as the chick is placed by them.
  const Vec2 at = target->getPosition();
  const Size size = target->getBoundingBox().size;
  const float sunk = belowTheTrough(*target);
  target->runAction(sinkOnceServed({at.x, sunk}));

  // Beside the bird, behind the trough, so that the two go down together.
  chick->setPosition({at.x + 5 * size.width, at.y - 0.05f * size.height});
  chick->setVisible(true);
  // Below kFrontZ, so the front picture covers the chick as it sinks.
  chick->setLocalZOrder(0);
  // This reads the x set just above, so the chick sinks straight down; it has to follow
  // setPosition.
  chick->runAction(sinkOnceServed({chick->getPositionX(), sunk}));

  // The last pair has only now been told to sink, so the next round waits 3.7 s.
  if (assObjectListA_.empty()) runAfter(3.7f, [this] { nextStep(); });
}

void AssociationPolliFormaPage::eventAssociationUncorrected(AssociationObject*, AssociationObject* target) {
  if (BruminoObject* bird = birdOf(*target)) bird->handleInput(INPUT_NO);
}

void AssociationPolliFormaPage::eventGameEnded() {
  constexpr Vec2 kInTheYard{1050, 750};
  // Calls AssociationPage directly, past WithMascot, because mascot_ gets its hen only on the next
  // line.
  AssociationPage::eventGameEnded();
  mascot_ = getSfondo()->addChild(makeBird({kHen}));
  comeUp(*mascot_, kInTheYard, onSfondo(0, 0.3f).y);
  startDancing(*mascot_);
}

}  // namespace fennimo
