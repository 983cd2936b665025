/*
 * Plays a search for numbered swarms on EsploraPage, which runs the rounds. init() gives it a
 * factory that makes a PipistrelloGroup for a number; after that the page adds the voices and the
 * mascot's wing movements.
 */
#include "pages/numbers/GamesPipistrelloPage.h"

#include "pages/common/HappyReaction.h"
#include "pages/common/Numerals.h"
#include "pages/numbers/PipistrelloGroup.h"

namespace fennimo {

bool GamesPipistrelloPage::init() {
  if (!EsploraPage::init()) return false;
  playTheme("maintheme_2.mp3");
  addNumberedGroups([](int number) { return RefPtr<EsploraGroup>(create<PipistrelloGroup>(number)); });
  getMascot()->getSkeleton()->play(BruminoObject::kArmsTrack, "wings_up");
  addCelebration({.pictures = balloonSet("stelle", 5),
                  .modality = BalloonsModality::Falling,
                  .balloonScale = 0.26f,
                  .explosionScale = 0.2f,
                  .timeSpeed = 0.3f});
  runAfter(1, [this] { nextStep(); });
  trackScreen("GamesPipistrello Numbers");
  return true;
}

bool GamesPipistrelloPage::nextStep() {
  // When the base starts no round, no number is said.
  if (!EsploraPage::nextStep()) return false;
  playSound(numberVoice(getCurrentNumber()));
  return true;
}

void GamesPipistrelloPage::eventGroupCatched(EsploraGroup* group) {
  group->startEscapeAnimations();
  startHappynessAnimation();
  playSound(numberVoice(getCurrentNumber(), NumberVoice::Cheering));
}

void GamesPipistrelloPage::startHappynessAnimation() {
  skeleton::AnimationNode& skeleton = *getMascot()->getSkeleton();
  skeleton.play(BruminoObject::kArmsTrack, "wings_down", [&skeleton] {
    // With the track cleared, "wings_down" no longer holds the arms during the happy reaction. The
    // wings rise only in that reaction's own callback, so the movements never overlap.
    skeleton.clearTrack(BruminoObject::kArmsTrack);
    playHappyReaction(skeleton, [&skeleton] { skeleton.play(BruminoObject::kArmsTrack, "wings_up"); });
  });
}

}  // namespace fennimo
