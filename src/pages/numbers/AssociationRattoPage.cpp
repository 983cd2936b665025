/*
 * Plays a matching game on a wheel whose pivot is transparent and whose cabins swing in and out by
 * quarter turns. nextStep hangs a cabin over each hidden target, turns the wheel back and lets it
 * roll in; nextSlot then sends in one passenger at a time. eventAssociationOk puts the passenger's
 * picture into the cabin and calls for the next one, or for turnWheelOn, which rolls the cabins
 * away and starts the next round. While the wheel moves, update only keeps the cabins upright.
 */
#include "pages/numbers/AssociationRattoPage.h"

#include "PLOVA/host/PLOVA_AudioEngine.h"
#include "core/Motion.h"
#include "pages/common/Numerals.h"

namespace fennimo {
namespace {

constexpr float kLeverRest = -10;  // degrees
constexpr float kQuarterTurnSeconds = 3;

/// A cabin's number takes the colour of its picture, which is the digit before ".png".
Color numberColour(const std::string& cabin) {
  // A name without a digit counts as 0 and gets white, as does a digit above 3.
  switch (digitBeforeExtension(cabin, FinalZero::Zero).value_or(0)) {
    case 1: return {150, 34, 53, 255};
    case 2: return {88, 53, 136, 255};
    case 3: return {150, 37, 2, 255};
    default: return kWhite;
  }
}

}  // namespace

// Without this the sound of the cabins could outlast a page that is left in the middle of a turn.
AssociationRattoPage::~AssociationRattoPage() { stopEffectCabine(); }

bool AssociationRattoPage::init() {
  if (!AssociationPage::init()) return false;
  playTheme("maintheme_2.mp3");
  setRadiusDistance(15);
  loadSfondo();
  mascot_ = addMascot({.skeleton = "skin_TRIANGOLO_Numbers",
                       .skin = "ratto",
                       .scale = 0.16f,
                       .at = {0.28f, 0.16f},
                       .mirrored = true});
  addDesk();
  wheel_ = addProp("associa_ratto_braccio.png", onSfondo(0.5f, 1.65f));
  wheel_->setOpacity(0);
  addCelebration({.pictures = balloonSet("cookies_", 6), .balloonScale = 0.26f, .timeSpeed = 0.3f});
  mascot_->startFSM();
  mascot_->handleInput(INPUT_ARM_UP_CUOCO);
  nextStep();
  trackScreen("AssociaRatto Numbers");
  return true;
}

void AssociationRattoPage::addDesk() {
  Sprite* desk = addProp("associa_ratto_play.png", onSfondo(0.375f, 0.1f), 1);
  const Size size = desk->getContentSize();
  leverHome_ = desk->getPosition() + Vec2{-0.25f * size.width, 0.29f * size.height};
  lever_ = addProp("associa_ratto_play_leva.png", leverHome_, 0, {0.5f, 0});
  lever_->setRotation(kLeverRest);
}

RefPtr<Sprite> AssociationRattoPage::makeCabin(const AssociationObject& target) {
  auto cabin = create<Sprite>(target.getFileName());
  // eventAssociationOk finds the cabin again by this tag, so it must be the id of the target.
  cabin->setTag(target.getIdObj());
  // The front lies at 2 and a seated passenger is added at 1, so the passenger shows behind the
  // front.
  Sprite* front = addSprite(*cabin, derivedName(target.getFileName(), "_front.png"), {}, 2, {0, 0});
  if (const int number = target.firstCategory(); number > 0)
    addNumberLabel(*front, number, pointInContent(*front, 0.5f, 0.12f), 60,
                   numberColour(target.getFileName()));
  return cabin;
}

bool AssociationRattoPage::nextStep() {
  if (!AssociationPage::nextStep()) return false;
  for (const auto& cabin : cabins_) cabin->removeFromParent();
  cabins_.clear();
  // The cabins' places are converted from the background into the wheel below. This must happen at
  // rotation 0, so that the turn from -90 back to 0 brings each cabin exactly over its target.
  wheel_->setRotation(0);

  for (const auto& passenger : assObjectListA_) {
    // Passengers wait beyond the right edge at their final height, until nextSlot moves the first
    // of them in.
    passenger->setPosition(1.5f * sfondoSize().width, passenger->getFinalPos().y);
    getSfondo()->addChild(passenger, 2);
  }
  for (const auto& target : assObjectListB_) {
    target->setVisible(false);
    getSfondo()->addChild(target);
    const RefPtr<Sprite> cabin = makeCabin(*target);
    cabin->setPosition(convertPoint(target->getPosition(), *getSfondo(), *wheel_));
    cabins_.push_back(wheel_->addChild(cabin));
  }

  pullLever();
  wheel_->setRotation(-90);
  keepCabinsUpright();
  // With nobody to seat the wheel turns on as soon as it has come.
  if (assObjectListA_.empty()) {
    turnWheelOn();
    return true;
  }
  // The wheel starts at 0.9 s, when the lever is fully down (0.7 s wait and 0.2 s pull in
  // pullLever), and the first passenger comes at 3.9 s.
  wheel_->runAction(sequence(delay(0.9f), call([this] { startEffectCabine(); }),
                             rotateBy(kQuarterTurnSeconds, 90), call([this] {
                               // The last bit of the turn needs its own correction, since update
                               // leaves the cabins alone once the wheel is still.
                               keepCabinsUpright();
                               stopEffectCabine();
                               nextSlot();
                             })));
  return true;
}

// Arm and lever run on separate clocks that have to agree: both go down at 0.7 s, and both go back
// at 1.3 s, which is 0.7 + 0.6 for the arm and 0.7 + 0.2 + 0.4 for the lever.
void AssociationRattoPage::pullLever() {
  mascot_->setRandomIdleEnabled(false);
  runAfter(0.7f, [this] {
    armDown();
    runAfter(0.6f, [this] { armUp(); });
  });
  const float width = lever_->getContentSize().width;
  const Vec2 pulled = leverHome_ + Vec2{0.75f * width, -0.6f * width};
  lever_->setPosition(leverHome_);
  lever_->setRotation(kLeverRest);
  runInstead(*lever_,
             spawn(sequence(delay(0.7f), rotateBy(0.2f, -30), delay(0.4f), rotateTo(0.2f, kLeverRest)),
                   sequence(delay(0.7f), moveTo(0.2f, pulled), delay(0.4f), moveTo(0.2f, leverHome_))));
}

void AssociationRattoPage::armDown() { mascot_->handleInput(INPUT_ARM_DOWN_CUOCO); }

void AssociationRattoPage::armUp() {
  mascot_->handleInput(INPUT_ARM_UP_CUOCO);
  mascot_->setRandomIdleEnabled(true);
}

void AssociationRattoPage::nextSlot() {
  if (assObjectListA_.empty()) return;
  AssociationObject& passenger = *assObjectListA_.front();
  runInstead(passenger, backOut(moveTo(1, passenger.getFinalPos())));
}

void AssociationRattoPage::update(float seconds) {
  // The base's own update is held back for as long as the wheel turns.
  if (isStill(*wheel_)) return AssociationPage::update(seconds);
  keepCabinsUpright();
}

void AssociationRattoPage::keepCabinsUpright() {
  // A cabin's rotation adds to that of the wheel, so the two must sum to a full circle: at -90 the
  // cabin gets 450, and 450 - 90 = 360.
  for (const auto& cabin : cabins_) cabin->setRotation(360 - wheel_->getRotation());
}

void AssociationRattoPage::eventAssociationOk(AssociationObject* a, AssociationObject* b) {
  mascot_->setRandomIdleEnabled(true);
  playSound("attach.mp3");
  if (const auto number = digitBeforeExtension(a->getFileName(), FinalZero::Ten))
    playSound(numberVoice(*number));
  // The picture becomes a child of the cabin and rides along with it, while the dragged object
  // itself leaves the background.
  if (Node* cabin = wheel_->getChildByTag(b->getIdObj()))
    addSprite(*cabin, a->getFileName(), pointInContent(*cabin, 0.5f, 0.5f), 1);
  a->removeFromParent();
  if (assObjectListA_.empty()) {
    mascot_->handleInput(BruminoObject::happynessAnimation());
    turnWheelOn();
  } else {
    nextSlot();
  }
}

void AssociationRattoPage::turnWheelOn() {
  for (const auto& target : assObjectListB_) target->removeFromParent();
  wheel_->runAction(sequence(rotateBy(kQuarterTurnSeconds, 90), call([this] {
                               stopEffectCabine();
                               nextStep();
                             })));
  startEffectCabine();
}

void AssociationRattoPage::startEffectCabine() {
  cabinSoundId_ = PLOVA_AudioEngine::sharedInstance().playEffect("MovimentoCabine.mp3");
}

void AssociationRattoPage::stopEffectCabine() {
  // The id is reset to -1 as it is used, so a second stop can't hit a later sound by an old id.
  // Only one id is kept, so a start has to be followed by a stop before the next start.
  PLOVA_AudioEngine::sharedInstance().stopEffect(std::exchange(cabinSoundId_, -1));
}

}  // namespace fennimo
