/*
 * Dresses the find game played by DropInFindPage with a theme, background, mascot and celebration,
 * and starts its first round from init().
 */
#include "pages/savanna/LogicaFacoceroPage.h"

namespace fennimo {

bool LogicaFacoceroPage::init() {
  if (!DropInFindPage::init()) return false;
  playTheme("maintheme_1.mp3");
  loadSfondo();
  mascot_ = addMascot({.skeleton = "skin_ROMBO_Savana",
                       .skin = "facocero",
                       .scale = 0.2f,
                       .at = {0.26f, 0.14f},
                       .mirrored = true,
                       .z = 1});
  mascot_->startFSM();
  addSpeechBalloon("Logica_facocero_balloon.png");
  // The first round begins only after the mascot and its speech balloon have been added to the
  // page.
  nextStep();
  addCelebration({.pictures = balloonSet("frutta", 6),
                  .modality = BalloonsModality::Falling,
                  .balloonScale = 0.25f,
                  .timeSpeed = 0.6f});
  trackScreen("LogicaFacocero Savana");
  return true;
}

}  // namespace fennimo
