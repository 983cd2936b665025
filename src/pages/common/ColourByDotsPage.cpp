/*
 * Runs a colouring game in which the mascot throws the current colour at the area tapped. A page
 * calls addThrower and then setup, which loads the picture, lays out the page, adds the buttons
 * and picks a first colour; the order matters, as buttons are placed through the frame and the
 * first colour comes from the numbers found on the dots. From then on a colour button changes
 * currentIndex_, and a touch fills the area through picture_, shows the throw and ends the game
 * once the picture is complete. Colour numbers count from 1 and tie together palette_, buttons_,
 * the buttons' tags and usedColors_.
 */
#include "pages/common/ColourByDotsPage.h"

#include <algorithm>

#include "PLOVA/controls/PLOVA_Button.h"
#include "core/data/DataFile.h"
#include "core/effects/FollowBone.h"
#include "pages/common/Numerals.h"

namespace fennimo {
namespace {

constexpr int kFrameZ = 4;
constexpr int kButtonZ = 5;
constexpr int kMascotZ = 6;
constexpr int kInHandZ = 7;
constexpr float kMascotScale = 0.12f;  ///< Of the background's.
constexpr float kLabelSize = 40;       ///< In the picture's pixels.

}  // namespace

std::vector<ColourByDotsPage::ColourButton> ColourByDotsPage::colourButtons(std::string_view image,
                                                                            std::string_view overlay,
                                                                            std::span<const Vec2> places) {
  std::vector<ColourButton> buttons;
  for (int n = 1; const Vec2& at : places) {
    buttons.push_back({fmt::format(fmt::runtime(image), n), fmt::format(fmt::runtime(overlay), n), at});
    ++n;
  }
  return buttons;
}

std::optional<Color> ColourByDotsPage::getCurrentColor() const {
  // The index counts from 1 and the palette from 0, so colour 3 is palette_[2]; the starting -1,
  // or an empty palette, gives no colour.
  if (currentIndex_ < 1 || currentIndex_ > static_cast<int>(palette_.size())) return std::nullopt;
  return palette_[currentIndex_ - 1].color;
}

void ColourByDotsPage::addThrower(RefPtr<BruminoObject> mascot, const std::string& prop) {
  const float scale = getSfondo()->getScale();
  mascot_ = std::move(mascot);
  mascot_->setScale(scale * kMascotScale);
  addChild(mascot_, kMascotZ);
  inHand_->setPicture(prop);
  inHand_->setScale(scale);
  addChild(inHand_, kInHandZ);
  // The prop is a child of the page and not of the mascot, so it has to follow the hand's bone to
  // move with it; by default a throw starts from its position.
  followBone(*inHand_, *mascot_, {"MANO DESTRA", {0, 0.6f}});
  mascot_->startFSM();
  mascot_->handleInput(INPUT_ARM_UP);
}

void ColourByDotsPage::setup(const Game& game) {
  game_ = game;
  const int number = pictureNumber(game.pictureCount);
  palette_ = choosePalette(readPalette(DataFile(game.palette)));
  const std::string stem = game.pictures + std::to_string(number);
  const bool loaded =
      picture_.load(*this, {stem + ".png", stem + "dots.png", stem + "borders.png", stem + "final.png"},
                    colorsOf(palette_), game.tint);

  frame_->setVisible(false);
  frame_->setScale(getSfondo()->getScale());
  if (!game.frame.empty() && frame_->setPicture(game.frame)) addChild(frame_, kFrameZ);

  const Size window = getScreenSize();
  const Size size = picture_.size();
  // An unloaded picture has no size, so `loaded` is tested before the division. In a 1024 by 768
  // window the limit is 0.75: a picture 600 wide and 800 high gives 1.33 and is tall, one 800 wide
  // and 600 high gives exactly 0.75 and is wide.
  const bool tall = loaded && size.height / size.width > std::min(window.width, window.height) /
                                                             std::max(window.width, window.height);
  placeLayout(tall ? game.tall : game.wide, tall);
  picture_.dots().setOpacity(game.showDots ? 255 : 0);

  // Fills usedColors_ with or without labels, as the steps below read it.
  addNumbers();
  addButtons(game.buttons);
  colourWhatNoButtonPicks();
  if (!usedColors_.empty()) {
    const int first = randomOf(usedColors_);
    chooseColor(first);
    // Fails on a page without buttons, where the colours stay in play although no button stands
    // for them.
    if (first <= static_cast<int>(buttons_.size()) && buttons_[first - 1]) {
      buttons_[first - 1]->setSwitchState(true);
      buttons_[first - 1]->setEnabled(false);
    }
  }
  // Bad data leaves nothing to colour: then the game is over before it begins.
  if (picture_.isComplete()) eventGameEnded();
}

void ColourByDotsPage::placeLayout(const Layout& layout, bool tall) {
  const auto onScreen = [this](Vec2 fractions) {
    return getSfondo()->convertToWorldSpace(onSfondo(fractions.x, fractions.y));
  };
  mascot_->setPosition(onScreen(layout.mascot));
  frame_->setPosition(onScreen(layout.frame));
  const Size window = getScreenSize(), size = picture_.size();
  if (size.isEmpty()) return;
  // With a share of 0.9, a tall picture 800 high in a window 768 high gets the scale 0.9 × 768 /
  // 800 = 0.864.
  picture_.place(onScreen(layout.picture),
                 layout.share * (tall ? window.height / size.height : window.width / size.width));
}

void ColourByDotsPage::addNumbers() {
  PLOVA_BucketPaint& bucket = picture_.bucket();
  const float height = picture_.size().height;
  for (const Pixel dot : bucket.getDotsVector()) {
    const Color color = bucket.colorOfDot(dot);
    const auto entry = std::ranges::find(palette_, color, &PaletteColor::color);
    if (entry == palette_.end()) continue;
    const int number = static_cast<int>(entry - palette_.begin()) + 1;
    if (std::ranges::find(usedColors_, number) == usedColors_.end()) usedColors_.push_back(number);
    if (!game_.labels) continue;
    PLOVA_LabelTTF* label = addNumberLabel(picture_.borders(), number, {}, kLabelSize, color);
    // A pixel's y counts down from the top and a node's y up from the bottom: in a picture 600
    // high, a dot at y 200 with a label 50 high goes to 600 - 200 - 5 = 395.
    label->setPosition({static_cast<float>(dot.x),
                        height - static_cast<float>(dot.y) - 0.1f * label->getContentSize().height});
  }
  // The numbers go with the outlines at the end.
  picture_.borders().setCascadeOpacityEnabled(true);
}

void ColourByDotsPage::addButtons(const std::vector<ColourButton>& buttons) {
  // The frame has a parent only when setup found its picture and added it.
  const Node& space = frame_->getParent() ? static_cast<const Node&>(*frame_) : *getSfondo();
  const int colors = static_cast<int>(palette_.size());
  for (const ColourButton& spec : buttons) {
    const int number = static_cast<int>(buttons_.size()) + 1;
    const auto button = create<PLOVA_Button>(spec.image, spec.overlay);
    if (!button) {
      // The null keeps the place, so that the next button still gets its own number and colour.
      buttons_.push_back(nullptr);
      continue;
    }
    button->setSwitchModality(true);
    button->setScale(getSfondo()->getScale());
    button->setPosition(space.convertToWorldSpace(spec.at));
    button->setSelectorPressed(
        [this](PLOVA_TouchObject* pressed) { onBtnColorClick(static_cast<PLOVA_Button&>(*pressed)); });
    // A button beyond the palette has no colour to give.
    button->setEnabled(number <= colors);
    buttons_.push_back(addChild(button, kButtonZ, number));
  }
}

void ColourByDotsPage::colourWhatNoButtonPicks() {
  // A page without buttons throws the colour that it starts with, and no other.
  if (buttons_.empty()) return;
  // The child could never finish the picture; the rest of it can still be played.
  std::erase_if(usedColors_, [this](int number) {
    if (number <= std::ssize(buttons_) && buttons_[number - 1]) return false;
    picture_.colourAreasOf(palette_[number - 1].color);
    return true;
  });
}

void ColourByDotsPage::onBtnColorClick(PLOVA_Button& pressed) {
  const int number = pressed.getTag();
  if (number < 1 || number > static_cast<int>(palette_.size())) return;
  // Disabled until another button is pressed, which keeps the chosen one switched on.
  pressed.setEnabled(false);
  for (int other = 1; other <= static_cast<int>(buttons_.size()); ++other) {
    PLOVA_Button* button = buttons_[other - 1];
    if (!button || button == &pressed) continue;
    button->setSwitchState(false);
    button->setEnabled(other <= static_cast<int>(palette_.size()));
  }
  chooseColor(number);
  if (game_.voices) playSound(numberVoice(number));
}

void ColourByDotsPage::chooseColor(int index) {
  currentIndex_ = index;
  inHand_->setColor(getCurrentColor().value_or(kWhite));
}

bool ColourByDotsPage::onTouchBegan(const Touch& touch) {
  const Vec2 point = touch.location;
  if (!picture_.contains(point)) return false;
  const std::optional<Color> color = getCurrentColor();
  // With no colour chosen the touch is still taken, but nothing is thrown.
  if (!color) return true;

  // The fill comes before the throw is shown, and its result decides the mascot's answer; a wrong
  // colour is thrown as well, but paints nothing.
  const bool right = picture_.fill(point, *color);
  if (game_.blinks) reloadInHand(*inHand_);
  mascot_->handleInput(INPUT_ARM_THROW);
  Throw toss = game_.toss;
  toss.scale = getSfondo()->getScale();
  toss.tint = *color;
  throwAt(*this, toss, throwOrigin(), point);
  playSound(oneOfSounds("squish_", 4));
  answerThrow(right);
  if (picture_.isComplete()) eventGameEnded();
  return true;
}

void ColourByDotsPage::answerThrow(bool right) {
  if (!right) {
    mascot_->handleInput(INPUT_NO);
  } else if (game_.voices) {
    playSound(numberVoice(currentIndex_));
  }
}

void ColourByDotsPage::eventGameEnded() {
  // A throw at a picture already complete would ask for the end again, since isComplete stays
  // true.
  if (hasGameEnded()) return;
  picture_.showFinal();
  WithMascot::eventGameEnded();
}

}  // namespace fennimo
