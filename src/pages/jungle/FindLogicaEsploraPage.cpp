/*
 * Dresses the find game of its base class with a background, a mascot and a celebration, then
 * starts the first round.
 */
#include "pages/jungle/FindLogicaEsploraPage.h"

namespace fennimo {

bool FindLogicaEsploraPage::init() {
  if (!DropInFindPage::init()) return false;
  playTheme("maintheme_4.mp3");
  loadSfondo();
  mascot_ = addMascot({.skeleton = "skin_ROMBO_Jungle",
                       .skin = "rinnoceronte",
                       .scale = 0.2f,
                       .at = {0.26f, 0.14f},
                       .mirrored = true,
                       .z = 1});
  mascot_->startFSM();
  // The balloon is set up before nextStep, which opens the first round.
  addSpeechBalloon("log_esp_balloon.png");
  nextStep();
  addCelebration({.pictures = balloonSet("tesoro", 6), .balloonScale = 0.23f, .timeSpeed = 0.6f});
  trackScreen("LogicaEsplora Jungle");
  return true;
}

}  // namespace fennimo
