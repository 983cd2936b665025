#include "pages/dinosaurs/PioggiaPachycephalosaurusPage.h"

#include "core/GameManager.h"

namespace fennimo {
namespace {

constexpr char kHead[] = "CAPPELLO";
constexpr float kFireScale = 1.7f;
constexpr float kGrowthSeconds = 3;

}  // namespace

bool PioggiaPachycephalosaurusPage::init() {
  if (!PioggiaBasePage::init()) return false;
  // The head does the catching: the arm that would hold the umbrella comes down.
  mascot_->handleInput(INPUT_ARM_DOWN);
  mascot_->getSkeleton()->clearTrack(BruminoObject::kArmsTrack);
  if (Sprite* catcher = getRubeNode()->getSpriteOmbrello()) catcher->setOpacity(0);

  const int count = static_cast<int>(getRubeNode()->getPersonaggi().size());
  for (int i = 0; i < count; ++i) {
    const RefPtr<ParticleSystem> fire = create<ParticleSystem>("particle_fire.plist");
    if (!fire) continue;
    // The file cannot say that the flames move with the thing that burns, so it is said here.
    fire->settings().grouped = true;
    fire->setPosition(offStage());
    fire->setScale(kFireScale);
    addChild(fire, 0, kFireTag + i);
  }
  trackScreen("Pioggia " + GameManager::sharedInstance().getGameName());
  return true;
}

ParticleSystem* PioggiaPachycephalosaurusPage::getFire(int i) const {
  return getChildByTag<ParticleSystem>(kFireTag + i);
}

void PioggiaPachycephalosaurusPage::update(float seconds) {
  PioggiaBasePage::update(seconds);
  holdOmbrello(kHead);
  int i = 0;
  for (const PersonaggioRube& thing : getRubeNode()->getPersonaggi()) {
    ParticleSystem* fire = getFire(i++);
    if (!fire) continue;
    // A thing hidden at the game's end burns no more, though it falls on.
    const bool burning = thing.isFalling() && thing.getSprite()->isVisible();
    fire->setVisible(burning);
    fire->setPosition(burning ? getRubeNode()->getPositionCorpo(thing.getCorpo()) : offStage());
  }
}

void PioggiaPachycephalosaurusPage::eventPersonaggioCollide(PersonaggioRube* thing) {
  Sprite& sprite = *thing->getSprite();
  sprite.runAction(easeIn(scaleTo(kGrowthSeconds, 2 * sprite.getScaleX(), 2 * sprite.getScaleY()), 2));
}

void PioggiaPachycephalosaurusPage::eventGameEnded() {
  PioggiaBasePage::eventGameEnded();
  if (Sprite* catcher = getRubeNode()->getSpriteOmbrello()) catcher->setVisible(false);
}

}  // namespace fennimo
