/*
 * Fills the page with egg groups made by number, starts the first step a second after loading, and
 * answers a caught group with its escape and the mascot's happy reaction.
 */
#include "pages/dinosaurs/GamesOviraptorPage.h"

#include "pages/common/HappyReaction.h"
#include "pages/dinosaurs/OviraptorEggGroup.h"

namespace fennimo {

bool GamesOviraptorPage::init() {
  if (!EsploraPage::init()) return false;
  playTheme("maintheme_3.mp3");
  addNumberedGroups([](int number) { return RefPtr<EsploraGroup>(create<OviraptorEggGroup>(number)); });
  addCelebration({.pictures = balloonSet("uova", 6),
                  .modality = BalloonsModality::Falling,
                  .balloonScale = 0.26f,
                  .explosionScale = 0.2f,
                  .timeSpeed = 0.4f});
  // Runs after init has returned, so the groups and the celebration are already in place.
  runAfter(1, [this] { nextStep(); });
  trackScreen("GamesOviraptor Dinosaurs");
  return true;
}

void GamesOviraptorPage::eventGroupCatched(EsploraGroup* group) {
  group->startEscapeAnimations();
  startHappynessAnimation();
}

void GamesOviraptorPage::startHappynessAnimation() { playHappyReaction(*getMascot()->getSkeleton()); }

}  // namespace fennimo
