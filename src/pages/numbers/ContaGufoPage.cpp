/*
 * Runs a code lock in rounds: an owl fetches balloons bearing three digits, three buttons are
 * stepped up to match, and the door then opens on a treasure. nextStep clears the last round,
 * draws code_ and sends the owl up through fetchBalloons; from the top of that flight update ties
 * the balloons' height to its hand. The button tags hold the child's entry: btnsCodePressed raises
 * one, isCodeSet compares them with code_, and portaPressed acts on the answer. Opening the door
 * lets the balloons go and schedules the next nextStep, so rounds follow each other until the base
 * class refuses one.
 */
#include "pages/numbers/ContaGufoPage.h"

#include <algorithm>

#include "PLOVA/controls/PLOVA_Button.h"
#include "pages/common/HintWiggle.h"

namespace fennimo {
namespace {

constexpr char kHand[] = "MANO DESTRA";
constexpr float kOwlScale = 0.15f;
/// Where the owl stands, and how high it flies for the balloons, in fractions of the background's height.
constexpr float kOwlGround = 0.15f;
constexpr float kOwlFlight = 0.84f;

// In the piggy bank's pixels.
constexpr Vec2 kDoorPlace{472, 448};
// Places, tilts, buttons_ and code_ share one index, left to right.
constexpr Vec2 kButtonPlaces[] = {{230, 727}, {470, 747}, {720, 727}};
constexpr float kButtonTilts[] = {-10, 0, 10};
/// In the door's pixels.
constexpr Vec2 kLightPlace{400, 224};
/// In fractions of the balloons' picture, left to right.
constexpr Vec2 kBalloonDigitPlaces[] = {{0.19f, 0.64f}, {0.5f, 0.72f}, {0.81f, 0.66f}};
constexpr Color kBalloonDigitColour{255, 197, 238};
constexpr int kTreasures = 9;

}  // namespace

bool ContaGufoPage::init() {
  if (!NumbersPage::init()) return false;
  playTheme("maintheme_2.mp3");
  loadSfondo();
  mascot_ = addMascot({.skeleton = "skin_ESAGONO_Numbers",
                       .skin = "gufo",
                       .scale = kOwlScale,
                       .at = {0.29f, kOwlGround},
                       .mirrored = true,
                       .z = 1});
  mascot_->setSelectorPressed([this] { bruminoPressed(); });
  mascot_->startFSM();
  // The arm that holds the balloons stays up.
  mascot_->handleInput(INPUT_ARM_UP);
  if (!addPiggyBank()) return false;
  // Has to come after addMascot, because the balloons take their x from the owl's hand bone.
  addBalloons();
  addCelebration({.pictures = balloonSet("ball_", 6),
                  .modality = BalloonsModality::Crossing,
                  .balloonScale = 0.23f,
                  .timeSpeed = 0.3f});
  runAfter(1, [this] { nextStep(); });
  trackScreen("ContaGufo Numbers");
  return true;
}

bool ContaGufoPage::addPiggyBank() {
  piggyBank_ = addProp("cont_gufo_salvadanaio.png", onSfondo(0.57f, 0), 0, {0.5f, 0});
  door_ = piggyBank_->addChild(create<PLOVA_Button>("cont_gufo_porta_chiusa.png"), 1);
  // Without the door or one of the buttons a round could not be finished, so init fails instead.
  if (!door_) return false;
  door_->setNoSound(true);
  door_->setPosition(kDoorPlace);
  door_->setSelectorPressed([this] { portaPressed(); });
  lockLight_ = addSprite(*door_, "cont_gufo_porta_btn_lock.png", kLightPlace);
  okLight_ = addSprite(*door_, "cont_gufo_porta_btn_ok.png", kLightPlace);
  okLight_->setOpacity(0);
  // The open door and both lights are children of the closed door. Opening therefore changes
  // opacities and leaves door_ in the tree; removing it would take them along.
  openDoor_ = addSprite(*door_, "cont_gufo_porta_aperta.png", {0, 0}, 0, {0, 0});
  openDoor_->setOpacity(0);

  for (int i = 0; i < kDigits; ++i) {
    PLOVA_Button* button = piggyBank_->addChild(create<PLOVA_Button>("cont_gufo_btn_salvadanaio.png"));
    if (!button) return false;
    buttons_[i] = button;
    button->setPosition(kButtonPlaces[i]);
    button->setRotation(kButtonTilts[i]);
    button->setNoSound(true);
    button->setSelectorPressed([this, button] { btnsCodePressed(*button); });
    button->setTag(0);
    button->setText(create<PLOVA_LabelTTF>("0", kSplatch, 80, false));
  }
  return true;
}

void ContaGufoPage::addBalloons() {
  const Vec2 hand = mascot_->getSkeleton()->boneWorldPosition(kHand);
  balloons_ = addScenery("cont_gufo_palloncini.png", {0, 0});
  const Size box = balloons_->getBoundingBox().size;
  // The resting place is worked out from the window's top edge, so the balloons wait up there
  // between rounds.
  balloonsHome_ = {hand.x + 0.1f * box.width, getScreenSize().height + 0.28f * box.height};
  balloons_->setPosition(balloonsHome_);
}

bool ContaGufoPage::nextStep() {
  if (!NumbersPage::nextStep()) return false;
  openDoor_->setOpacity(0);
  door_->setOpacity(255);
  showLights(false);

  if (treasure_) treasure_->removeFromParent();
  // The pictures are numbered from 1, so randomBelow's 0 to 8 becomes 1 to 9. The treasure's z of
  // -1 keeps it below the door, which is at 1.
  treasure_ = addSprite(*piggyBank_, fmt::format("cont_gufo_tesoro_{}.png", randomBelow(kTreasures) + 1),
                        door_->getPosition(), -1);

  for (int i = 0; i < kDigits; ++i) {
    code_[i] = drawTarget(0, 9);
    if (digitLabels_[i]) digitLabels_[i]->removeFromParent();
    // The digits hang on the balloons' node and so travel with it.
    digitLabels_[i] = addNumberLabel(
        *balloons_, code_[i], pointInContent(*balloons_, kBalloonDigitPlaces[i].x, kBalloonDigitPlaces[i].y),
        90, kBalloonDigitColour);
  }
  for (const auto& button : buttons_) {
    // Tag and text must change together: the checks read the tag, the child reads the text.
    button->setTag(0);
    button->setText(create<PLOVA_LabelTTF>("0", kSplatch, 80, false));
    button->setEnabled(true);
  }
  door_->setEnabled(true);

  sayCode(2.2f, numberVoice(code_.back()));
  fetchBalloons();
  return true;
}

void ContaGufoPage::fetchBalloons() {
  const float scale = mascot_->getScale();
  const float x = mascot_->getPositionX();
  const float y = mascot_->getPositionY();
  // Up from 0.5 s to 1 s, then down until 2 s. The balloons are caught at the top, between the two
  // moves, and the code is spoken from 2.2 s, once the owl has landed.
  mascot_->runAction(sequence(delay(0.5f), easeInOut(moveTo(0.5f, {x, onSfondo(0, kOwlFlight).y}), 1),
                              call([this] { setUpdatePosPalloncini(true); }),
                              easeIn(moveTo(1, {x, onSfondo(0, kOwlGround).y}), 1.5f)));
  // Runs alongside the flight: squashed wide until 0.4 s, stretched tall until 0.6 s, back to its
  // own scale at 1 s.
  mascot_->runAction(sequence(delay(0.15f), scaleTo(0.25f, 1.1f * scale, 0.9f * scale),
                              scaleTo(0.2f, 0.9f * scale, 1.1f * scale), scaleTo(0.4f, scale)));
  // The crouch before take-off ends at 0.4 s, before the flight's first move starts at 0.5 s, so
  // the two do not pull at the position together.
  mascot_->runAction(sequence(delay(0.15f), moveTo(0.25f, {x, y - onSfondo(0, 0.02f).y})));
  runAction(sequence(delay(1.2f), soundEffect("slide_whistle_up.mp3")));
}

void ContaGufoPage::update(float) {
  // The flag is first set at the top of the first flight, so earlier frames do not touch the
  // mascot or the balloons.
  if (!balloonsFollowHand_) return;
  const float hand = mascot_->getSkeleton()->boneWorldPosition(kHand).y;
  // The height follows the hand; x stays at the resting place's.
  balloons_->setPosition({balloonsHome_.x, hand + 0.55f * balloons_->getBoundingBox().size.height});
}

void ContaGufoPage::sayCode(float delaySeconds, const std::string& lastVoice) {
  // The pause after the last digit keeps the tagged action running a little longer, and
  // bruminoPressed ignores presses for as long as it runs.
  runAction(sequence(delay(delaySeconds), soundEffect(numberVoice(code_[0])), delay(0.7f),
                     soundEffect(numberVoice(code_[1])), delay(0.7f), soundEffect(lastVoice), delay(0.7f)),
            kVoicesTag);
}

bool ContaGufoPage::isCodeSet() const {
  for (int i = 0; i < kDigits; ++i) {
    if (buttons_[i]->getTag() != code_[i]) return false;
  }
  return true;
}

bool ContaGufoPage::isDoorOpen() const { return openDoor_->getOpacity() == 255; }

void ContaGufoPage::showLights(bool unlocked) {
  lockLight_->setOpacity(unlocked ? 0 : 255);
  okLight_->setOpacity(unlocked ? 255 : 0);
}

void ContaGufoPage::btnsCodePressed(PLOVA_Button& button) {
  const int index = std::ranges::find(buttons_, &button, &RefPtr<PLOVA_Button>::get) - buttons_.begin();
  // Steps up by one and wraps: 8 gives 9, and 9 gives 0.
  const int digit = (button.getTag() + 1) % 10;
  button.setText(create<PLOVA_LabelTTF>(std::to_string(digit), kSplatch, 80, false));
  button.setTag(digit);
  // The click already tells whether this one digit fits its place, before the whole code is right.
  playSound(digit == code_[index] ? "Click2.mp3" : "Click1.mp3");
  if (isCodeSet()) playSound("Click3.mp3");
  // Checked on each press, so stepping past a right digit locks the light again.
  showLights(isCodeSet());
  stopHint(&button);
  // The hint wiggles the first button, so the tilt is put back once it is stopped.
  button.setRotation(kButtonTilts[index]);
}

void ContaGufoPage::portaPressed() {
  if (!isCodeSet()) {
    playSound("cassaforteError.mp3");
    mascot_->handleInput(INPUT_NO);
    return;
  }
  playSound("puff.mp3");
  sayCode(0.3f, numberVoice(code_.back(), NumberVoice::Cheering));
  // Buttons and door stay disabled until nextStep, so a second press cannot schedule another round
  // or alter the code while the door is open.
  for (const auto& button : buttons_) button->setEnabled(false);
  door_->setEnabled(false);
  openDoor_->setOpacity(255);
  door_->setOpacity(0);
  lockLight_->setOpacity(0);
  okLight_->setOpacity(0);
  mascot_->nextInput(BruminoObject::happynessAnimation());
  // The balloons let go of the hand at 1 s and are home at 2 s, ahead of the next round at 2.5 s.
  // Following has to end first, or update would overwrite the move.
  balloons_->runAction(sequence(delay(1), call([this] { setUpdatePosPalloncini(false); }),
                                easeInOut(moveTo(1, balloonsHome_), 2)));
  startHint();
  runAfter(2.5f, [this] { nextStep(); });
}

void ContaGufoPage::bruminoPressed() {
  if (hasAction(kVoicesTag)) return;
  sayCode(0, numberVoice(code_.back()));
}

void ContaGufoPage::eventShowHint() { wiggleForHint(*buttons_[0]); }

}  // namespace fennimo
