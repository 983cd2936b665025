/*
 * Sets up the t-rex's scene, from music to celebration, and starts the first round; the rounds
 * themselves come from DropInFindPage.
 */
#include "pages/dinosaurs/TrovaTrexPage.h"

namespace fennimo {

bool TrovaTrexPage::init() {
  if (!DropInFindPage::init()) return false;
  playTheme("maintheme_4.mp3");
  loadSfondo();
  mascot_ = addMascot({.skeleton = "skin_QUADRATO_Dinosaurs",
                       .skin = "t-rex",
                       .scale = 0.2f,
                       .at = {0.26f, 0.14f},
                       .mirrored = true,
                       .z = 1});
  // The mascot is running and its balloon is in place before nextStep begins the first round.
  mascot_->startFSM();
  addSpeechBalloon("Trova_trex_balloon.png");
  nextStep();
  addCelebration({.pictures = balloonSet("stelle", 5),
                  .modality = BalloonsModality::Rising,
                  .balloonScale = 0.26f,
                  .timeSpeed = 0.5f});
  trackScreen("TrovaTrex Dinosaurs");
  return true;
}

}  // namespace fennimo
