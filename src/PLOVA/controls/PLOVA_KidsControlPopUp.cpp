/*
 * Asks for a sum and compares the tag of each released key with the answer. The panel is built
 * first, then the keypad and texts on it, and the first sum last. A right key runs the stored
 * action and closes the gate. A wrong one shakes the panel, and the end of the shake uses up an
 * attempt and either asks again or closes. The mode, settled at the start of init, governs the
 * layout, the terms and how strictly presses are counted.
 */
#include "PLOVA/controls/PLOVA_KidsControlPopUp.h"

#include <algorithm>

#include "PLOVA/controls/PLOVA_Button.h"
#include "PLOVA/host/AppSettings.h"
#include "PLOVA/host/Localization.h"
#include "PLOVA/promo/PLOVA_AdvManager.h"
#include "engine/base/Random.h"

namespace fennimo {
namespace {

/// What differs between the normal gate and the simplified one.
struct Mode {
  // Also the number of rows, so 3 gives nine keys and 2 gives four.
  int keysInRow;
  float keyScale;
  float rowHeight;  ///< A fraction of the panel's height.
  int largestTerm;
  int shakes;
};

// Twice the largest term must not exceed the number of keys, or a sum would have no key: 4 + 4 = 8
// of 9 here, 2 + 2 = 4 of 4 in the simplified mode.
constexpr Mode kNormal{.keysInRow = 3, .keyScale = 1, .rowHeight = 0.18f, .largestTerm = 4, .shakes = 3};
constexpr Mode kSimplified{
    .keysInRow = 2, .keyScale = 1.5f, .rowHeight = 0.24f, .largestTerm = 2, .shakes = 1};

const Mode& modeOf(bool simplified) { return simplified ? kSimplified : kNormal; }

/// To and fro by `reach` pixels. The moves add up to nothing, so a shake may overlap another move.
ActionPtr shake(float reach, int times) {
  // With one shake the moves are reach, -2 reach, reach. Further shakes insert pairs of 2 reach
  // and -2 reach, so the total stays 0.
  std::vector<ActionPtr> moves;
  for (int i = 0; i < times; ++i) {
    moves.push_back(moveBy(0.08f, {i == 0 ? reach : 2 * reach, 0}));
    moves.push_back(moveBy(0.08f, {-2 * reach, 0}));
  }
  moves.push_back(moveBy(0.1f, {reach, 0}));
  return sequence(std::move(moves));
}

}  // namespace

bool PLOVA_KidsControlPopUp::init() {
  if (!PLOVA_PanelLayer::init()) return false;
  const auto& config = PLOVA_AdvManager::sharedInstance();
  // From here on the field means granted, no longer requested. This must precede addKeypad and
  // askNewSum, which choose their mode by it.
  simplified_ = simplified_ && config.getConfigCode() == appSettings().simplifiedGateCode;
  // The configuration can only raise the number: 3 gives 5 attempts, 8 gives 8.
  if (simplified_) attemptsLeft_ = std::max(5, config.getConfigValue());

  panel_ = addChild(makeSprite("kidscontrol_panel.png"));
  addKeypad();
  addTexts();
  addCloseButton();
  // Needs the label that addTexts creates.
  askNewSum();

  const Size screen = getScreenSize(), size = panel_->getContentSize();
  // Guards the division; a panel without height keeps its scale. Otherwise it fills 0.8 of the
  // screen's shorter side.
  if (size.height > 0) {
    panel_->setScale(
        0.8f * (screen.width > screen.height ? screen.height / size.height : screen.width / size.width));
  }
  return true;
}

void PLOVA_KidsControlPopUp::addKeypad() {
  const Mode& mode = modeOf(simplified_);
  for (int number = 1; number <= mode.keysInRow * mode.keysInRow; ++number) {
    const auto key = create<PLOVA_Button>(fmt::format("kidscontrol_btn_{}.png", number));
    if (!key) continue;
    // In rows of three, key 5 gets column 2 and row 2, which puts it at 0.5 of the width and 0.67
    // - 2 * 0.18 = 0.31 of the height.
    const int column = (number - 1) % mode.keysInRow + 1, row = (number - 1) / mode.keysInRow + 1;
    key->setPosition(
        panel_->getContentSize().at(column / (mode.keysInRow + 1.f), 0.67f - row * mode.rowHeight));
    key->setScale(mode.keyScale);
    key->setDisableCheckTouchInside(true);
    key->setSelectorPressed(callback(this, &PLOVA_KidsControlPopUp::btnPressed));
    key->setSelectorRelease(callback(this, &PLOVA_KidsControlPopUp::btnRelease));
    // The number becomes the tag that btnRelease compares with the answer.
    panel_->addChild(key, 0, number);
  }
}

void PLOVA_KidsControlPopUp::addTexts() {
  const Size size = panel_->getContentSize();
  Node* plate = panel_->addChild(makeSprite("kidscontrol_sfondo_somma.png"));
  plate->setPosition(size.at(0.5f, 0.7f));

  sumLabel_ = panel_->addChild(create<PLOVA_LabelTTF>("", _csFont{"LuckiestGuy.ttf", -0.1f}, 120, true));
  sumLabel_->setColor({0, 175, 237});
  sumLabel_->setPosition(plate->getPosition() + Vec2{0, sumLabel_->getVOffset()});

  Node* title =
      panel_->addChild(create<PLOVA_LabelTTF>(PLOVA_LocalizedString("kidscontrol_title"), kLuckiestGuy, 36,
                                              true, Size{0.77f * size.width, 0}, HAlign::Left));
  title->setColor({72, 72, 72});
  title->setAnchorPoint({0, 1});
  title->setPosition(size.at(0.22f, 0.95f));
}

void PLOVA_KidsControlPopUp::addCloseButton() {
  auto* close = panel_->addChild(create<PLOVA_Button>("kidscontrol_btn_close.png"));
  if (!close) return;
  const Size size = panel_->getContentSize();
  close->setPosition(size.at(1, 1));
  // Makes the button 12 % of the panel's height whatever its picture's size: for a panel of 600
  // and a picture of 90 the scale is 0.8.
  close->setScale(0.12f * size.height / close->getContentSize().height);
  close->setSelectorPressed(callback(this, &PLOVA_KidsControlPopUp::onBtnCloseClick));
}

void PLOVA_KidsControlPopUp::askNewSum() {
  const int largest = modeOf(simplified_).largestTerm;
  const int a = 1 + randomBelow(largest);
  const int b = 1 + randomBelow(largest);
  ask(a, b);
}

void PLOVA_KidsControlPopUp::ask(int a, int b) {
  answer_ = a + b;
  // Each question counts from zero, so presses made during the shake do not spoil the next try.
  pressCount_ = 0;
  sumLabel_->setString(fmt::format("{} + {} =", a, b));
}

void PLOVA_KidsControlPopUp::btnRelease(Node* key) {
  // The normal gate ignores releases while the panel moves. The simplified one accepts them, so
  // shakes may overlap, and each costs an attempt.
  if (!simplified_ && panel_->getNumberOfRunningActions() > 0) return;
  // Counting presses defeats a hand laid on all the keys at once.
  if (key->getTag() == answer_ && (pressCount_ == 1 || simplified_)) {
    play_(this);
    // Must be set before closing, which reads it.
    passed_ = true;
    runCloseAnimationAndRemove();
    return;
  }
  panel_->runAction(sequence(shake(0.03f * getscreenMiddle().x, modeOf(simplified_).shakes),
                             call([this] { endVibration(); })));
}

void PLOVA_KidsControlPopUp::endVibration() {
  // The gate may have begun to close during the shake, and then the attempt no longer matters.
  if (isClosing()) return;
  if (--attemptsLeft_ == 0) return runCloseAnimationAndRemove();
  // The answer stays the same and is now spelled out: after 1 + 2 the label reads "3 + 0 =".
  if (simplified_) return ask(answer_, 0);
  askNewSum();
}

void PLOVA_KidsControlPopUp::runCloseAnimationAndRemove() {
  // Without a pass the gated action never runs, so nothing else would take over the back key, and
  // the page gets it back even if the button asked otherwise.
  if (!passed_) setEnabledManageKeyBackOnExit(true);
  PLOVA_PanelLayer::runCloseAnimationAndRemove();
}

}  // namespace fennimo
