/*
 * Sets up a matching page with a cabinet of three drawers and a table, then plays its rounds. Each
 * nextStep closes the drawers before it adds the new things and calls for the targets; the end of
 * a step leads back to it.
 */
#include "pages/restaurant/AssociationLogicaCuocoPage.h"

namespace fennimo {
namespace {

constexpr struct {
  Vec2 front, open;
} kDrawers[] = {{{930, 1052}, {898, 1230}}, {{1340, 1048}, {1323, 1230}}, {{1698, 1048}, {1690, 1230}}};

}  // namespace

bool AssociationLogicaCuocoPage::init() {
  if (!AssociationPage::init()) return false;
  playTheme("maintheme_2.mp3");
  setRadiusDistance(15);
  loadSfondo();
  mascot_ = addMascot({.skeleton = "skin_TRIANGOLO_Restaurant",
                       .skin = "riccio",
                       .scale = 0.32f,
                       .at = {0.21f, 0.48f},
                       .mirrored = true});
  addProp("log_cuo_mobiletto.png", onSfondo(1, 1), 0, {0.78678f, 1});
  // Counts from 1 to match the picture names: the third drawer uses log_cuo_cassetto03a.png and
  // log_cuo_cassetto03b.png.
  for (int i = 1; const auto& [front, open] : kDrawers) {
    addDoor(*getSfondo(), {fmt::format("log_cuo_cassetto{:02}a.png", i), front, 3},
            {fmt::format("log_cuo_cassetto{:02}b.png", i), open, 4});
    ++i;
  }
  addProp("log_cuo_tavolo.jpg", onSfondo(0.5f, 0), 0, {0.5f, 0});
  addSmoke();
  addCelebration(
      {.pictures = balloonSet("food_", 6), .modality = BalloonsModality::Rising, .balloonScale = 0.23f});
  mascot_->startFSM();
  nextStep();
  trackScreen("Logica Cuoco Restaurant");
  return true;
}

bool AssociationLogicaCuocoPage::nextStep() {
  if (!AssociationPage::nextStep()) return false;
  // The drawers are built before init calls this, so the first round can close them too.
  closeDoors();
  for (const auto& thing : assObjectListA_) getSfondo()->addChild(thing, 2);
  bringInTargets();
  return true;
}

void AssociationLogicaCuocoPage::eventStepEnded() {
  // The finished round stays in view for three seconds.
  runAfter(3, [this] { nextStep(); });
}

}  // namespace fennimo
