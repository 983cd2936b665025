/*
 * Runs the colouring page in two modes. In fill mode a tap does its work at once in
 * `onTouchBegan`; in pixel mode touches only record where the finger is, and `update` uncovers
 * squares frame by frame. `guided_` decides which of the two strips supplies the colour, so
 * whatever flips it must also swap the strips. `init` records in `canBePlayed_` whether there is a
 * picture and a colour, and `onEnter` acts on it.
 */
#include "pages/paint/BucketPage.h"

#include "PLOVA/ScreenClass.h"
#include "PLOVA/controls/PLOVA_Button.h"
#include "PLOVA/host/PLOVA_Bridge.h"
#include "core/GameManager.h"
#include "engine/base/Clock.h"
#include "pages/paint/BucketData.h"

namespace fennimo {
namespace {

constexpr int kControlsZ = 6;
constexpr int kRaysZ = 81;
constexpr char kRightSound[] = "color_ok.mp3";

ActionPtr enterTo(Vec2 position) { return easeInOut(moveTo(1.5f, position), 2); }

}  // namespace

bool BucketPage::init() {
  if (!PaintingPage::init()) return false;
  enableSingleTouch();
  const BucketData data = BucketData::load();
  pixelMode_ = data.modality == BucketData::Modality::Pixel;
  // Pixel mode counts as guided too, so its strip offers the colours that the picture itself
  // gives.
  guided_ = data.modality != BucketData::Modality::Fill;

  const Size screen = getScreenSize();
  loadSfondo("bucket_bg.jpg");
  getSfondo()->setScale(screen.width / sfondoSize().width, screen.height / sfondoSize().height);
  Sprite* bar = addBar("bucket_barra.png", kControlsZ);
  // The bar is anchored at its right edge, so this puts it wholly beyond the screen before it
  // slides in.
  bar->setPositionX(screen.width + bar->getContentSize().width);
  bar->runAction(enterTo({screen.width, 0}));

  canBePlayed_ = addPicture(data, addButtons());
  if (pixelMode_) addSquares(data.pixelRotation);
  // The strips come after the picture, which supplies the guided palette, and after the squares,
  // which the opening choice of colour greys.
  addStrips(data.palette);
  // Without colours, or a picture to show them by, none can be chosen.
  canBePlayed_ = canBePlayed_ && !freeStrip_->getImages().empty();

  const GameManager& game = GameManager::sharedInstance();
  trackScreen(fmt::format("Bucket Page {} {}", game.getKey(), game.getGameName()));
  return true;
}

/// Gives the room that is left for the picture.
Rect BucketPage::addButtons() {
  const Size screen = getScreenSize();
  const bool inARow = screenClass() == ScreenClass::Ratio4x3;
  Vec2 corner;
  for (const auto& [which, stem] : {std::pair{kSaveButton, "bucket_btn_save"},
                                    {kEraseButton, "bucket_btn_erase"},
                                    {kMagicButton, "bucket_btn_magic"}}) {
    Node* button = addSideButton(which, stem, kControlsZ);
    if (!button) continue;
    // In pixel mode the buttons are hidden, yet their room is still kept free.
    button->setVisible(!pixelMode_);
    if (inARow) {
      button->setAnchorPoint({0.5f, 0});
      button->setScale(0.8f * button->getScale());
      button->setPosition(screen.at(0.06f + 0.12f * static_cast<int>(which), 0));
    }
    // A column of buttons costs the picture width, a row along the bottom costs it height. The
    // save button alone is measured for either.
    if (which == kSaveButton) corner = button->getBoundingBox().size.at(inARow ? Vec2{0, 1} : Vec2{1, 0});
  }
  showMagicButtonState();

  // With a screen of 1000 by 600 and a column 100 wide, the margin is 12 and the bar 140, which
  // leaves a room of 736 by 576 starting at (112, 12).
  const float margin = 0.02f * screen.height;
  return {corner + margin,
          {screen.width - barWidth() - corner.x - 2 * margin, screen.height - corner.y - 2 * margin}};
}

void BucketPage::onEnter() {
  PaintingPage::onEnter();
  if (canBePlayed_) return;
  reportEnd();
  runScene(GameManager::sharedInstance().getMainScene());
}

bool BucketPage::addPicture(const BucketData& data, const Rect& room) {
  if (!picture_.load(*this, data.files, colorsOf(data.palette))) return false;
  const Size size = picture_.size();
  // The smaller ratio makes the whole picture fit: 1024 by 768 in a room of 736 by 576 gives 0.72
  // and not 0.75. It is centred in the room across, but on the screen in height.
  picture_.place({room.middle().x, getscreenMiddle().y},
                 std::min(room.size.width / size.width, room.size.height / size.height));
  picture_.dots().setOpacity(guided_ ? 255 : 0);
  return true;
}

void BucketPage::addSquares(float rotation) {
  picture_.bucket().loadPixelSquare(picture_.image());
  const auto addSquare = [&](Pixel middle, Color color) {
    Sprite* square =
        addSprite(*this, "pixel_quadratino.png", picture_.worldPointOf(middle), ColouringPicture::kDotsZ);
    square->setScale(picture_.paper().getScale());
    square->setRotation(rotation);
    square->setColor(color);
    // Both sprites start invisible. `greyOtherSquares` raises the grey one to 128, and rubbing
    // raises the coloured one to 255.
    square->setOpacity(0);
    return square;
  };
  // Braced values are made from left to right, so each coloured square is added before its grey
  // veil.
  for (const auto& [middle, color] : picture_.bucket().getPixelSquares())
    squares_.push_back({addSquare(middle, color), addSquare(middle, {196, 196, 196})});
  scheduleUpdate();
}

void BucketPage::addStrips(const Palette& palette) {
  Palette guidedPalette;
  for (const Color color : picture_.bucket().getGuidedPalette())
    guidedPalette.push_back({color, static_cast<int>(guidedPalette.size())});

  const auto addStrip = [&](const Palette& colors) {
    const auto strip = create<SwatchStrip>(colors, barWidth(), callback(this, &BucketPage::greyOtherSquares));
    strip->setEnableSound(true);
    return addChild(strip, kControlsZ);
  };
  freeStrip_ = addStrip(palette);
  guidedStrip_ = addStrip(guidedPalette);
  getStrip().runAction(enterTo(getStrip().restingPosition()));
  getStrip().chooseLast();
}

void BucketPage::greyOtherSquares(Color chosen) {
  // Squares already rubbed in have left `squares_`, so later choices do not grey them again. Their
  // veil was at 0 when they left, as only squares of the chosen colour can be rubbed.
  for (const Square& square : squares_)
    square.grey->setOpacity(square.coloured->getColor() == chosen ? 0 : 128);
}

void BucketPage::showMagicButtonState() {
  if (Node* button = getChildByTag(kMagicButton)) button->setOpacity(guided_ ? 255 : 125);
}

void BucketPage::btnMagicPressed() {
  if (freeStrip_->isMoving() || guidedStrip_->isMoving()) return;
  // Changing between free and guided starts the picture again.
  messageBox_Erase();
  // Taken before `guided_` flips, because afterwards `getStrip` gives the other strip.
  SwatchStrip& leaving = getStrip();
  guided_ = !guided_;
  // A fade still running from the last press would pull the opacity the other way.
  picture_.dots().stopAllActions();
  picture_.dots().runAction(easeInOut(fadeTo(0.8f, guided_ ? 255 : 0), 2));
  showMagicButtonState();
  getStrip().takeOverFrom(leaving);
  if (guided_) playSound("chimes.mp3");
}

void BucketPage::messageBox_Erase() {
  picture_.erase();
  if (guided_) picture_.dots().setOpacity(255);
}

bool BucketPage::onTouchBegan(const Touch& touch) {
  touchPoint_ = touch.location;
  // Each touch starts with the sound allowed, so its first square is heard at once.
  quietUntil_ = 0;
  rubbing_ = picture_.contains(touchPoint_);
  if (!rubbing_) return false;
  if (const auto color = getCurrentColor(); color && !pixelMode_) fillAt(touchPoint_, *color);
  return true;
}

void BucketPage::fillAt(Vec2 point, Color color) {
  playSound(picture_.fill(point, color, guided_) ? kRightSound : "wrong.mp3");
  // Once the final picture shows, further taps can fill but do not set off the ending again.
  if (!picture_.isComplete() || picture_.isShowingFinal()) return;
  picture_.showFinal();
  picture_.paper().setOpacity(255);
  if (guided_) showWinPanel();
}

void BucketPage::update(float) {
  const auto color = getCurrentColor();
  if (!rubbing_ || !color) return;
  // At most one square is uncovered per frame. If several of the colour lie under the finger, the
  // next frames take the others, even when it rests.
  const auto rubbed = std::ranges::find_if(squares_, [&](const Square& square) {
    return square.coloured->getColor() == *color && square.coloured->getBoundingBox().contains(touchPoint_);
  });
  if (rubbed == squares_.end()) return;
  // The opacity comes first, since `erase` invalidates `rubbed`. The sprite stays on the page, and
  // only the list of squares left to do gets shorter.
  rubbed->coloured->setOpacity(255);
  squares_.erase(rubbed);
  playRubSound();
  if (!squares_.empty()) return;
  picture_.showFinal();
  showWinPanel();
}

void BucketPage::playRubSound() {
  if (Clock::now() <= quietUntil_) return;
  playSound(kRightSound);
  // Fast rubbing would pile up sounds, so the next waits for half the length of the last: a sound
  // of 0.8 seconds leaves 0.4 seconds of quiet.
  quietUntil_ = Clock::now() + PLOVA_Bridge::sharedBridge().getAudioDuration(kRightSound) / 2;
}

void BucketPage::showWinPanel() {
  Sprite* rays = addSprite(*this, "Win_raggi.png", getscreenMiddle(), kRaysZ);
  scaleToHeightPercent(*rays, *this, 100);
  rays->setOpacity(0);
  const auto leaveIfDone = [this] {
    if (pixelMode_) runScene(GameManager::sharedInstance().getMainScene());
  };
  // The rays take six seconds in all. The last step runs after they are removed and uses only the
  // page; it leaves for the menu in pixel mode, while fill mode stays open.
  rays->runAction(sequence(fadeIn(0.5f), rotateBy(5, 120), fadeOut(0.5f), removeSelf(), call(leaveIfDone)));
  playSound("applausi.mp3");
  reportEnd();
}

}  // namespace fennimo
