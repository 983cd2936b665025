/*
 * Puts three buttons on a panel and sends their presses, and the back key, through `choose`, which
 * starts the closing and then tells the caller.
 */
#include "PLOVA/layers/PLOVA_PauseBox.h"

#include "PLOVA/controls/PLOVA_Button.h"
#include "PLOVA/panels/Fit.h"

namespace fennimo {

PLOVA_PauseBox::PLOVA_PauseBox(Handler play, Handler back, Handler replay)
    : play_(std::move(play)), back_(std::move(back)), replay_(std::move(replay)) {}

bool PLOVA_PauseBox::init() {
  if (!PLOVA_PanelLayer::init()) return false;
  panel_ = addChild(makeSprite("pause_background.png"));
  fitWidth(*panel_, getScreenSize().width / 2);
  // The buttons sit evenly about the middle: on a panel 400 wide, at 76, 200 and 324.
  addButton("pause_btnBack.png", 0.19f, back_);
  addButton("pause_btnPlay.png", 0.5f, play_);
  addButton("pause_btnReplay.png", 0.81f, replay_);
  return true;
}

void PLOVA_PauseBox::onKeyReleased(Key key) {
  if (key == Key::Back) choose(play_);
}

void PLOVA_PauseBox::addButton(const std::string& image, float widthFraction, const Handler& choice) {
  auto* button = panel_->addChild(create<PLOVA_Button>(image));
  if (!button) return;
  button->setPosition(panel_->getContentSize().at(widthFraction, 0.5f));
  button->setSelectorRelease([this, choice] { choose(choice); });
}

void PLOVA_PauseBox::choose(const Handler& choice) {
  // Closing comes first, so input is already paused when the handler runs.
  runCloseAnimationAndRemove();
  choice(this);
}

}  // namespace fennimo
