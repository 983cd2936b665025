/*
 * Builds a panel around a text and takes it through arriving, waiting and leaving. A button, the
 * back key or a timer ends the wait; a timer with a follow-up text first swaps the text and starts
 * a second wait. These ways out meet in `runCloseAnimationAndRemove`, where `closing_` lets only
 * the first through. Sizes inside the panel are in its own unscaled units, as the scale is set on
 * the panel alone.
 */
#include "PLOVA/layers/PLOVA_MessageBox.h"

#include "PLOVA/controls/PLOVA_Button.h"
#include "PLOVA/layers/ModalLook.h"
#include "engine/scene/NineSliceSprite.h"

namespace fennimo {
namespace {

constexpr float kFontSize = 36;
constexpr Vec2 kOutside{0.5f, -1};  // In screens.

/// Without its picture the panel is an invisible sheet, and the text stands on the veil.
RefPtr<Node> makePanel(const std::string& image) {
  if (auto panel = create<NineSliceSprite>(image)) return panel;
  const auto sheet = create<Sprite>();
  sheet->setContentSize({600, 200});
  return sheet;
}

}  // namespace

PLOVA_MessageBox::PLOVA_MessageBox(std::string text, std::string panelImage, float widthPercent,
                                   std::string yesImage, std::string noImage, Vec2 labelPercent)
    : text_(std::move(text)),
      panelImage_(std::move(panelImage)),
      yesImage_(std::move(yesImage)),
      noImage_(std::move(noImage)),
      widthPercent_(widthPercent),
      labelPercent_(labelPercent) {}

bool PLOVA_MessageBox::init() {
  if (!PLOVA_Layer::init()) return false;
  enableSingleTouch();
  setTag(kTag);
  addChild(modal::makeVeil(getScreenSize()));

  panel_ = addChild(makePanel(panelImage_));
  const Size size = panel_->getContentSize();
  panel_->setScale(getScreenSize().width / size.width * widthPercent_ / 100);
  label_ = panel_->addChild(
      create<PLOVA_LabelTTF>(text_, kLuckiestGuy, kFontSize, true, Size{0.9f * size.width, 0}));
  // The picture's height already allows for one line of `kFontSize`: a text 108 high adds 108 - 36
  // = 72.
  resizePanel(size.height + label_->getContentSize().height - kFontSize);
  if (!yesImage_.empty()) addButtons();
  return true;
}

void PLOVA_MessageBox::resizePanel(float height) {
  const Size size{panel_->getContentSize().width, height};
  panel_->setContentSize(size);
  label_->setPosition(size.at(labelPercent_ / 100.f) + Vec2{0, label_->getVOffset()});
}

void PLOVA_MessageBox::addButtons() {
  auto* yes = panel_->addChild(create<PLOVA_Button>(yesImage_));
  if (!yes) return setAutoCloseDelay(4);  // A box that could not be answered would stay for ever.
  yes->setSelectorRelease(callback(this, &PLOVA_MessageBox::onBtnYesClick));

  const float buttonHeight = yes->getContentSize().height;
  resizePanel(panel_->getContentSize().height + buttonHeight);
  // Text, a gap of 36 and button are centred as one block around the label's old place. With a
  // text 72 high and a button of 100, the text moves up 68 and the button's middle lies 86 + 36 =
  // 122 below the text's.
  label_->setPositionY(label_->getPositionY() + (buttonHeight + kFontSize) / 2);
  const float width = panel_->getContentSize().width;
  const float y = label_->getPositionY() - (label_->getContentSize().height + buttonHeight) / 2 - kFontSize;
  yes->setPosition(width / 2, y);

  auto* no = noImage_.empty() ? nullptr : panel_->addChild(create<PLOVA_Button>(noImage_));
  if (!no) return;
  no->setSelectorRelease(callback(this, &PLOVA_MessageBox::onBtnNoClick));
  no->setPosition(0.28f * width, y);
  yes->setPosition(0.72f * width, y);
}

void PLOVA_MessageBox::onEnter() {
  PLOVA_Layer::onEnter();
  panel_->setPosition(getScreenSize().at(kOutside));
  modal::slideIn(*panel_, getscreenMiddle());
  beginModal();
}

void PLOVA_MessageBox::onExit() {
  endModal();
  PLOVA_Layer::onExit();
}

void PLOVA_MessageBox::onKeyReleased(Key key) {
  // Back counts as No, but not while the panel still slides or nods.
  if (key == Key::Back && manageKeyBack_ && panel_->getNumberOfRunningActions() == 0) onBtnNoClick();
}

void PLOVA_MessageBox::setAutoCloseDelay(int seconds, std::string textAfterTimeout, bool okAfterTimeout) {
  textAfterTimeout_ = std::move(textAfterTimeout);
  okAfterTimeout_ = okAfterTimeout;
  if (okAfterTimeout) yesImage_ = "btnok.png";
  runAfter(seconds, [this] { closeTimeout(); });
}

void PLOVA_MessageBox::setMessage(const std::string& text) { label_->setString(text); }

void PLOVA_MessageBox::closeTimeout() {
  // A 5 s box with a second text swaps at 5 s and closes at 9 s, as the second delay is set
  // without a text. One that gets its button waits for that instead.
  if (closing_ || textAfterTimeout_.empty()) return runCloseAnimationAndRemove();
  timeout_(this);
  modal::nod(*panel_, getscreenMiddle());
  setMessage(textAfterTimeout_);
  // Must follow the change of text, whose new height counts: a panel of 200 and a text of 72 give
  // 172.
  resizePanel(panel_->getContentSize().height / 2 + label_->getContentSize().height);
  if (okAfterTimeout_) return addButtons();
  setAutoCloseDelay(4);
}

void PLOVA_MessageBox::onBtnYesClick() {
  if (closing_) return;
  yes_(this);
  runCloseAnimationAndRemove();
}

void PLOVA_MessageBox::onBtnNoClick() {
  if (closing_) return;
  no_(this);
  runCloseAnimationAndRemove();
}

void PLOVA_MessageBox::runCloseAnimationAndRemove() {
  if (std::exchange(closing_, true)) return;
  for (auto* button : panel_->childrenOfType<PLOVA_Button>()) button->setEnabled(false);
  modal::slideOutAndRemove(*panel_, getScreenSize().at(kOutside), *this);
  // Comes last, because the handler may remove the parent layer and this box with it.
  closed_(this);
}

}  // namespace fennimo
