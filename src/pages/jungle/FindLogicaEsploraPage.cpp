#include "pages/jungle/FindLogicaEsploraPage.h"

namespace fennimo {
namespace {

/// Seconds between one thing's start and the next one's, as they come and as they go.
constexpr float kCandidateGap = 0.04f;
constexpr float kCandidateFlight = 0.6f;

}  // namespace

bool FindLogicaEsploraPage::init() {
  if (!BalloonFindPage::init()) return false;
  playTheme("maintheme_4.mp3");
  loadSfondo();
  mascot_ = addMascot({.skeleton = "skin_ROMBO_Jungle",
                       .skin = "rinnoceronte",
                       .scale = 0.2f,
                       .at = {0.26f, 0.14f},
                       .mirrored = true,
                       .z = 1});
  mascot_->startFSM();
  addSpeechBalloon("log_esp_balloon.png");
  nextStep();
  addCelebration({.pictures = balloonSet("tesoro", 6), .balloonScale = 0.23f, .timeSpeed = 0.6f});
  trackScreen("LogicaEsplora Jungle");
  return true;
}

bool FindLogicaEsploraPage::nextStep() {
  if (!BalloonFindPage::nextStep()) return false;
  for (int i = 1; const auto& candidate : getAssObjectListB()) {
    const Vec2 place = candidate->getFinalPos();
    candidate->setPosition({place.x, 1.5f * sfondoSize().height});
    addToStep(candidate);
    candidate->runAction(sequence(delay(kCandidateGap * i++), backOut(moveTo(kCandidateFlight, place))));
  }
  return true;
}

void FindLogicaEsploraPage::eventAssociationOk(AssociationObject* wanted, AssociationObject* tapped) {
  // A copy of what was asked for stands in for the thing found, and goes with it.
  const RefPtr<Sprite> found = create<Sprite>(wanted->getSpriteFrame());
  if (found) {
    found->setPosition(tapped->getFinalPos());
    addToStep(found);
    found->runAction(sequence(repeat(sequence(scaleTo(0.5f, 1.1f), scaleTo(0.5f, 1)), 3), fadeTo(0.5f, 0)));
  }
  BalloonFindPage::eventAssociationOk(wanted, tapped);
  tapped->setOpacity(0);
  for (int i = 1; const auto& candidate : getAssObjectListB()) {
    const Vec2 away{candidate->getFinalPos().x, -0.2f * sfondoSize().height};
    candidate->runAction(
        sequence(delay(2), delay(kCandidateGap * i++), backIn(moveTo(kCandidateFlight, away))));
  }
}

}  // namespace fennimo
