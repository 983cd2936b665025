/*
 * Runs the rain as a few chains that renew themselves: a chain reserves a free drop, announces it
 * at the top edge, lets it fall, and launches the next when `update` finds it below the ground
 * line. Touches move the mascot, and `update` carries the umbrella's body along with the mascot's
 * hand. Box2D calls `BeginContact` in the middle of a step, so a catch is handled there with flags
 * and a filter change, while bodies are moved and disabled from `update` and from timed actions.
 */
#include "templates/PioggiaBasePage.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "PLOVA/host/PLOVA_AudioEngine.h"

namespace fennimo {
namespace {

constexpr int kPhysicsZ = 10;
constexpr int kFirstChains = 2;
constexpr int kMostChains = 5;
constexpr int kTicksPerChain = 40;
constexpr char kDifficultyTimer[] = "difficulty";

}  // namespace

bool PioggiaBasePage::init() {
  if (!ActivityPage::init()) return false;
  playTheme("maintheme_3.mp3");
  enableSingleTouch();
  loadSfondo(config_.bg_sfondo);
  // Each axis has its own factor, so the background fills the screen whatever its proportions.
  getSfondo()->setScale(getScreenSize().width / sfondoSize().width,
                        getScreenSize().height / sfondoSize().height);
  addPhysics();
  addHolder();
  addCelebration({.pictures = config_.finalAnimationFiles,
                  .modality = BalloonsModality::Falling,
                  .balloonScale = 0.24f});
  // Ending here keeps `update` unscheduled, which matters because it uses the umbrella and its
  // sprite without a null check.
  if (!rubeNode_->isPlayable() || config_.gocce_da_salvare <= 0) {
    eventGameEnded();
    return true;
  }

  rubeNode_->getWorld()->SetContactListener(this);
  // The first chain starts at once and the second after 2 s. The loop leaves `chains_` at 2, and
  // the difficulty timer counts on from there.
  for (; chains_ < kFirstChains; ++chains_) launchPersonaggio(2.f * chains_);
  scheduleUpdate();
  schedule(kDifficultyTimer, config_.timer_update, [this] { timerDifficultyTick(); });
  startHint();
  return true;
}

void PioggiaBasePage::addPhysics() {
  rubeNode_ = addChild(create<PioggiaRUBENode>(config_), kPhysicsZ);
  const float height = config_.y_rube_size;
  // Without a height the division below has no meaning. No world is loaded then, so the node stays
  // unplayable and `init` ends the game.
  if (height <= 0) return rubeNode_->setVisible(false);
  rubeNode_->setContentSize({0, height});
  rubeNode_->loadWorld({getscreenMiddle().x, 0}, getContentSize().height / height);
}

void PioggiaBasePage::addHolder() {
  mascot_ = rubeNode_->addChild(makeMascot(config_.brum_skel, config_.brum_atlas, config_.brum_skin), -1);
  mascot_->setEyesEnabled(false);
  mascot_->setScale(0.0012f);
  mascot_->setPosition(pointInContent(*rubeNode_, 0, 0.1f));
  mascot_->startFSM();
  mascot_->handleInput(INPUT_ARM_UP);
}

// The drops.

void PioggiaBasePage::launchPersonaggio(float seconds) {
  // The drop is reserved now, although it starts later, so no other chain can take it during the
  // delay. If none is free, the chain stays alive by trying again, from then on with a delay of 0.
  if (PersonaggioRube* drop = getRandomPersonaggio()) {
    runAfter(seconds, [this, drop] { startPersonaggio(*drop); });
  } else {
    runAfter(seconds, [this] { launchPersonaggio(0); });
  }
}

PersonaggioRube* PioggiaBasePage::getRandomPersonaggio() {
  const std::span drops = rubeNode_->getPersonaggi();
  // The loop below ends only on a free drop, so it must not start when there is none.
  if (std::ranges::none_of(drops, &PersonaggioRube::isFree)) return nullptr;
  PersonaggioRube* drawn = nullptr;
  do {
    // The pointers stay valid because the node fills its vector while loading and does not change
    // it afterwards.
    if (undrawn_.empty()) {
      for (PersonaggioRube& drop : drops) undrawn_.push_back(&drop);
    }
    drawn = randomOf(undrawn_);
    // A drawn drop leaves the bag even if it turns out to be busy, and so misses its turn until
    // the next refill. With A, B and C in the bag and B still falling, drawing B discards it and
    // leaves A and C.
    std::erase(undrawn_, drawn);
  } while (!drawn->isFree());
  drawn->reserve();
  return drawn;
}

void PioggiaBasePage::startPersonaggio(PersonaggioRube& drop) {
  const Vec2 top = getScreenSize().at(randomBetween(0.1f, 0.9f), 1);
  drop.reset();
  drop.getSprite()->setLocalZOrder(rubeNode_->getLocalZOrder() + 1);
  // The body is still disabled here, so it waits at the top until `fall` enables it.
  rubeNode_->setPositionCorpo(drop.getCorpo(), top);

  const float wait = randomBetween(0, longestStartDelay_);
  const float linger = randomBetween(0.5f, 1);
  announce(drop, top.x, wait, linger);
  // The drop appears just as its announcer goes. With a wait of 1 s and a linger of 0.5 s, the
  // announcer arrives at 2 s and is removed at 2.5 s; the drop fades in from 2.4 s and falls at
  // 2.5 s. Changing one of the two sequences means changing the other.
  drop.getSprite()->runAction(
      sequence(delay(wait + linger + 0.9f), fadeIn(0.1f), call([&drop] { drop.fall(); })));
}

/// A stand-in peeps over the top edge and trembles where the drop is about to fall.
void PioggiaBasePage::announce(const PersonaggioRube& drop, float x, float wait, float linger) {
  const Vec2 top{x, getScreenSize().height};
  Sprite* announcer = addSprite(*this, pictureOf(drop), {x, 1.2f * top.y});
  announcer->setScale(getSfondo()->getScaleY() * config_.goccia_anim_scale);
  const Vec2 aside = top - announcer->getBoundingBox().size.at(0.05f, 0);
  // An endless repeat cannot stand inside the sequence below, since the steps after it would never
  // come. It runs as a second action beside it.
  const auto tremble = [=] {
    announcer->runAction(repeatForever(sequence(moveTo(0.1f, aside), moveTo(0.1f, top))));
  };
  announcer->runAction(sequence(delay(wait), moveTo(1, top), call(tremble), delay(linger), removeSelf()));
}

const std::string& PioggiaBasePage::pictureOf(const PersonaggioRube& drop) const {
  const bool second = drop.getPuntiEnergia() == 0 && !config_.spr_goccia2.empty();
  return second ? config_.spr_goccia2 : config_.spr_goccia;
}

void PioggiaBasePage::timerDifficultyTick() {
  // Chains are added at ticks 40, 80 and 120, which brings them from 2 to 5. The longest wait
  // shrinks on its own, from 1.5 s to about 0.5 s over some 200 ticks.
  if (++ticks_ % kTicksPerChain == 0 && chains_ < kMostChains) {
    ++chains_;
    launchPersonaggio(0);
  }
  if (longestStartDelay_ > 0.5f) longestStartDelay_ -= 0.005f;
}

void PioggiaBasePage::update(float /*seconds*/) {
  // This comes before the check for the end, so the umbrella stays in the hand after the game is
  // over.
  holdOmbrello("MANO DESTRA");
  if (hasGameEnded()) return;
  // A positive factor puts the ground below the screen: with a height of 1000 and a factor of 0.1,
  // a drop lands at -100.
  const float ground = -getScreenSize().height * config_.goccia_terra_trig_pos_y;
  for (PersonaggioRube& drop : rubeNode_->getPersonaggi()) {
    const Vec2 position = rubeNode_->getPositionCorpo(drop.getCorpo());
    // Drops that wait for their start are disabled and are skipped here. `putAway` disables a
    // landed drop as well, so it lands once per fall.
    if (!drop.isFalling() || position.y >= ground) continue;
    if (!drop.getSaved()) splash(position.x);
    // Freeing comes before launching, so the chain finds a drop even when all the others are
    // taken.
    drop.putAway();
    launchPersonaggio(0);
  }
}

void PioggiaBasePage::splash(float x) {
  playSound(config_.sound_gocciaterra);
  Sprite* mess =
      addSprite(*this, config_.spr_goccia_terra, {x, getScreenSize().height * config_.goccia_terra_pos_y});
  mess->setScale(getSfondo()->getScaleY() * 1.2f);
  mess->setOpacity(0);
  mess->runAction(sequence(fadeIn(0.1f), delay(0.5f), fadeOut(0.5f), removeSelf()));
  mascot_->handleInput(INPUT_SCARED);
}

// The umbrella.

void PioggiaBasePage::holdOmbrello(std::string_view bone) {
  const Vec2 grip = mascot_->getSkeleton()->boneWorldPosition(bone);
  // The sprite's box is in the units of the physics node; the node's scale turns it into screen
  // units, like the grip.
  const Size size = rubeNode_->getSpriteOmbrello()->getBoundingBox().size * rubeNode_->getScale();
  rubeNode_->setPositionCorpo(rubeNode_->getCorpoOmbrello(),
                              grip + size.at(config_.ombrello_pos_x, -config_.ombrello_pos_y));
}

void PioggiaBasePage::BeginContact(b2Contact* contact) {
  const b2Body* ombrello = rubeNode_->getCorpoOmbrello();
  const b2Body* first = contact->GetFixtureA()->GetBody();
  const b2Body* second = contact->GetFixtureB()->GetBody();
  if (hasGameEnded() || (first != ombrello && second != ombrello)) return;
  const std::span drops = rubeNode_->getPersonaggi();
  const auto drop = std::ranges::find(drops, first == ombrello ? second : first, &PersonaggioRube::getCorpo);
  if (drop == drops.end()) return;

  playSound(oneOfSounds("Pioggia_Boing", 6));
  // Only a drop whose body lies higher than the umbrella's counts as saved. One touched from below
  // also passes through from now on, but stays unsaved and makes a splash when it lands. The saved
  // flag keeps a second contact in the same fall from counting again.
  if (drop->getCorpo()->GetPosition().y > ombrello->GetPosition().y && !drop->getSaved()) {
    drop->setSaved(true);
    if (++savedCount_ == config_.gocce_da_salvare) eventGameEnded();
  }
  drop->fallThrough();
  eventPersonaggioCollide(&*drop);
}

bool PioggiaBasePage::onTouchBegan(const Touch& touch) {
  // The touch is claimed even when it misses the umbrella, so that a finger that slides onto it
  // later can still take hold in `onTouchMoved`.
  if (!drag_) grabOmbrello(touch);
  return true;
}

void PioggiaBasePage::grabOmbrello(const Touch& touch) {
  const Sprite* ombrello = rubeNode_->getSpriteOmbrello();
  if (!ombrello || !ombrello->getBoundingBox().contains(rubeNode_->rubePoint(touch.location))) return;
  stopHint();
  drag_ = Drag{touch.id, touch.location};
}

void PioggiaBasePage::onTouchMoved(const Touch& touch) {
  if (!drag_) return grabOmbrello(touch);
  if (drag_->finger != touch.id) return;
  // Screen distances are divided by the scale because the mascot lives in the physics node. At a
  // scale of 100, a move of 50 shifts it by 0.5, and with the screen's middle at 500 it stays
  // between -5 and 5.
  const float moved = (touch.location.x - drag_->location.x) / rubeNode_->getScale();
  const float edge = getscreenMiddle().x / rubeNode_->getScale();
  mascot_->setPositionX(std::clamp(mascot_->getPositionX() + moved, -edge, edge));
  drag_->location = touch.location;
}

void PioggiaBasePage::onTouchEnded(const Touch& touch) {
  // Lifting another finger does not end the drag.
  if (drag_ && drag_->finger != touch.id) return;
  drag_.reset();
  startHint();
}

void PioggiaBasePage::eventShowHint() {
  // One swing takes 1 s and ends where it began, so three of them leave the mascot in its place.
  const Vec2 home = mascot_->getPosition();
  const Vec2 swing = rubeNode_->getSpriteOmbrello()->getBoundingBox().size.at(0.3f, 0);
  mascot_->runAction(
      repeat(sequence(moveTo(0.25f, home - swing), moveTo(0.5f, home + swing), moveTo(0.25f, home)), 3),
      kHintTag);
}

void PioggiaBasePage::eventHideHint() { mascot_->stopAllActionsByTag(kHintTag); }

void PioggiaBasePage::eventGameEnded() {
  unschedule(kDifficultyTimer);
  PLOVA_AudioEngine::sharedInstance().stopAllEffects();
  // The drops are hidden rather than put away, because the last catch gets here from
  // `BeginContact`, when the world is locked and no body may be disabled.
  for (const PersonaggioRube& drop : rubeNode_->getPersonaggi()) drop.getSprite()->setVisible(false);
  WithMascot::eventGameEnded();
}

}  // namespace fennimo
