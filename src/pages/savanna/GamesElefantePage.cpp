/*
 * Runs a game in which bombs thrown at the touched point put out fires, while falling boulders
 * block the waterfall that refills the bucket of bombs. Two chains of delayed calls run side by
 * side: startFire keeps scheduling itself, and nextStep leads to startMasso, whose boulders must
 * be dragged away before nextStep follows again. waterfallBlocked_ joins them, as it decides
 * whether a reload uses up a bomb. When the last pile is gone no new fires start, and update ends
 * the game once the remaining ones are out.
 */
#include "pages/savanna/GamesElefantePage.h"

#include <algorithm>

#include "core/Motion.h"
#include "core/effects/Earthquake.h"
#include "core/effects/FollowBone.h"
#include "pages/common/Throw.h"

namespace fennimo {
namespace {

// In the background's pixels.
constexpr Vec2 kFireSpots[] = {{669, 135}, {619, 390}, {871, 268}, {1177, 730},
                               {885, 558}, {592, 715}, {1165, 438}};
// Listed from the bottom up, with the top place last; the order of boulders_ and homes_ depends on
// it.
constexpr Vec2 kPile[GamesElefantePage::kBouldersInAPile] = {{1480, 600}, {1560, 600}, {1520, 680}};
/// The bucket's three places for bombs, in its own picture.
constexpr Vec2 kBucketSlots[] = {{70, 135}, {130, 150}, {190, 135}};

constexpr char kFire[] = "Game_elefante_fire01.png";
constexpr char kFirstBomb[] = "Game_elefante_bomba01.png";
constexpr int kBombZ = -1;  ///< In the bucket, behind its front.

/// Every 3 s the wait for the next fire shortens by a tenth of a second, down to 2 s less.
constexpr float kSpeedUpEvery = 3;
// Reached after 20 steps of 3 s, so after about a minute.
constexpr int kMostSpeedUpTenths = 20;

/// 0 to 1 in 10000 steps.
float r() { return randomBetween(0, 1); }

// The mask leaves 0 to 3, so the number runs from 1 to 4.
std::string anyBomb() { return fmt::format("Game_elefante_bomba0{}.png", (random32() & 3) + 1); }

ActionPtr flicker(float out, float in) { return sequence(fadeTo(out, 0), fadeTo(in, 255)); }

}  // namespace

bool GamesElefantePage::init() {
  if (!WithMascot::init()) return false;
  playTheme("maintheme_3.mp3");
  enableSingleTouch();
  loadSfondo("Game_elefante_bg.jpg");
  const float s = sfondoScale();

  mascot_ = addMascot(
      {.skeleton = "skin_ESAGONO_Savana", .skin = "elefante", .scale = 0.12f, .at = {0.58f, 0.24f}});
  handBomb_ = addSprite(*this, kFirstBomb, {});
  handBomb_->setScale(s);
  // Held up high, above the hand.
  followBone(*handBomb_, *mascot_, {"MANO DESTRA", {0, 0.6f}});
  mascot_->startFSM();
  mascot_->handleInput(INPUT_ARM_UP);

  // Has to come before nextStep, which at once uses the lower fall, its spray and the bucket.
  addWaterfall();
  addCelebration({.pictures = balloonSet("insetti", 6),
                  .modality = BalloonsModality::Crossing,
                  .balloonScale = 0.23f,
                  .explosionScale = 0.2f,
                  .timeSpeed = 0.6f});

  scheduleUpdate();
  runAfter(2, [this] { startFire(); });
  nextStep();
  trackScreen("GamesElefante Savana");
  return true;
}

void GamesElefantePage::addWaterfall() {
  const auto addSpray = [this](const std::string& stem, Vec2 at) {
    Sprite* spray = addProp(stem + "01.png", at, 1);
    const Vec2 middle = spray->getContentSize().middle();
    addSprite(*spray, stem + "02.png", middle);
    addSprite(*spray, stem + "03.png", middle);
    return spray;
  };
  addProp("Game_elefante_cascata_sopra.png", {1550, 765});
  runAnimSpruzzo(*addSpray("Game_elefante_cascata_sopra_spruzzo", {1520, 575}));
  bottomFall_ = addProp("Game_elefante_cascata_sotto.png", {1480, 380});
  bottomSpray_ = addSpray("Game_elefante_cascata_sotto_spruzzo", {1460, 255});
  bucket_ = addProp("Game_elefante_secchio.png", {1451, 160}, 1);
}

// Flickers the spray and its two copies for one cycle, then calls itself, so that every cycle gets
// new random durations. The loop hangs on the spray's own action: replacing that action ends it.
void GamesElefantePage::runAnimSpruzzo(Sprite& spray) {
  const float u = randomBetween(0.2f, 0.35f), v = randomBetween(0.2f, 0.35f), w = randomBetween(0.2f, 0.35f);
  spray.runAction(sequence(flicker(u, v), call([this, &spray] { runAnimSpruzzo(spray); })));
  const auto& copies = spray.getChildren();
  if (!copies.empty()) copies[0]->runAction(sequence(fadeTo(v, 255), fadeTo(v, 0)));
  if (copies.size() > 1) copies[1]->runAction(sequence(fadeTo(w, 255), fadeTo(w, 0)));
}

void GamesElefantePage::startFire() {
  if (!mayStartFires_) return;
  // At the limit it tries again every half second, so the chain goes on without adding a fire.
  if (std::ssize(fires_) >= kMostFires) return runAfter(0.5f, [this] { startFire(); });
  // A spot is used again only once all have been: a new fire may break out where one still burns.
  if (freeSpots_.empty()) freeSpots_.assign(std::begin(kFireSpots), std::end(kFireSpots));
  const auto spot = freeSpots_.begin() + static_cast<std::ptrdiff_t>(random32() % freeSpots_.size());
  Sprite* fire = addSprite(*this, kFire, onPage(*spot), 0, {0.5f, 0});
  // Only now may the spot go, since the iterator was still needed to place the fire.
  freeSpots_.erase(spot);
  fire->setScale(0);
  fires_.emplace_back(fire);
  // The expression gives 2 or 3, never the first picture, which the fire already shows.
  runAnimFuoco(*fire, fmt::format("Game_elefante_fire0{}.png", (random32() & 1) | 2), sfondoScale());

  const float wait = 1 + r() - getSpeedUp();
  // The wait can fall to zero or below: with r() at 0.5 and a speed-up of 2 it is -0.5, and 0.1 s
  // is used instead.
  runAfter(wait > 0 ? wait : 0.1f, [this] { startFire(); });
}

void GamesElefantePage::update(float seconds) {
  WithMascot::update(seconds);
  speedTimer_ += seconds;
  if (speedTimer_ >= kSpeedUpEvery && speedUpTenths_ < kMostSpeedUpTenths) {
    speedTimer_ = 0;
    ++speedUpTenths_;
  }

  // The flames crackle while any fire burns; sounds switched off must not start the loop every frame.
  if (!fires_.empty() && !crackling_) {
    // The flag follows the fires and not the sound.
    crackling_ = true;
    flameSound_.startLoopSoundAction(*this, "flames.mp3", 10);
  } else if (fires_.empty() && crackling_) {
    crackling_ = false;
    flameSound_.stopLoopSound();
  }

  if (!mayStartFires_ && fires_.empty()) {
    // Updates stop first, so the ending is triggered only once.
    unscheduleUpdate();
    eventGameEnded();
  }
}

// Called once at the start and again after each cleared pile. The call after the last pile still
// restarts the water but schedules no more boulders.
void GamesElefantePage::nextStep() {
  ++pilesStarted_;
  startCascata();
  stopHint();
  if (pilesStarted_ > kPiles) {
    mayStartFires_ = false;
    return;
  }
  runAfter(5 + 2 * r(), [this] { startMasso(); });
}

void GamesElefantePage::startCascata() {
  waterfallBlocked_ = false;
  runInstead(*bottomFall_, fadeTo(0.5f, 255));
  runAnimSpruzzo(*bottomSpray_);
  fillSecchio();
  // An invisible bomb means that the hand is empty, perhaps because the bucket had run out, so it
  // reappears along with the water.
  if (handBomb_->getOpacity() == 0) handBomb_->runAction(fadeTo(0.1f, 255));
}

// Runs at each boulder's landing, so several times for one pile.
void GamesElefantePage::stopCascata() {
  waterfallBlocked_ = true;
  runInstead(*bottomFall_, fadeTo(0.5f, 0));
  runInstead(*bottomSpray_, fadeTo(0.5f, 0));
  // The copies have fades of their own, which must be replaced too.
  for (const auto& copy : bottomSpray_->getChildren()) runInstead(*copy, fadeTo(0.5f, 0));
  // Each landing is news: the first hint comes soon.
  rearmHint();
  startHint();
}

void GamesElefantePage::fillSecchio() {
  const auto taken = [this](Vec2 slot) {
    // Exact comparison works because bombs are placed at these very constants.
    return std::ranges::any_of(bucket_->getChildren(),
                               [slot](const auto& bomb) { return bomb->getPosition() == slot; });
  };
  for (const Vec2& slot : kBucketSlots) {
    if (!taken(slot)) addSprite(*bucket_, anyBomb(), slot, kBombZ);
  }
}

// Drops a pile of equal boulders, starting them half a second apart. They land after 1.5, 2 and
// 2.5 s, and the screen shakes with the first. Adding them in pile order makes boulders_.back()
// the top one.
void GamesElefantePage::startMasso() {
  const std::string boulder = fmt::format("Game_elefante_obj_{}.png", (random32() & 3) + 1);
  const float high = 1.5f * getScreenSize().height;
  for (int i = 0; i < kBouldersInAPile; ++i) {
    homes_[i] = onPage(kPile[i]);
    Sprite* falling = addSprite(*this, boulder, {homes_[i].x, high});
    falling->setScale(sfondoScale());
    boulders_.emplace_back(falling);
    falling->runAction(sequence(delay(0.5f * static_cast<float>(i)), exponentialIn(moveTo(1.5f, homes_[i])),
                                call([this] { stopCascata(); }), soundEffect("masso_down.mp3")));
  }
  runAction(sequence(delay(1.5f), spawn(screenSwell(), screenShake())));
}

void GamesElefantePage::eventShowHint() {
  if (boulders_.empty()) return;
  const float s = sfondoScale();
  // Each of the three pulses ends at the normal scale, so the hint leaves no change in size. The
  // tag identifies the action.
  boulders_.back()->runAction(repeat(sequence(soundEffect("ding.mp3"), scaleTo(0.2f, 1.1f * s),
                                              scaleTo(0.4f, 0.9f * s), scaleTo(0.2f, s)),
                                     3),
                              kHintTag);
}

bool GamesElefantePage::onTouchBegan(const Touch& touch) {
  const Vec2 at = convertToNodeSpace(touch.location);
  // While one finger drags, another only throws.
  const bool onABoulder = std::ranges::any_of(
      boulders_, [at](const auto& boulder) { return boulder->getBoundingBox().contains(at); });
  // The order of the tests matters: a touch on a boulder proves that the list is not empty before
  // back() is used.
  if (!dragged_ && onABoulder && canBeTaken(*boulders_.back())) {
    // Whichever was touched, the top one comes.
    dragged_.take(*boulders_.back(), touch);
    stopHint(*dragged_.get(), sfondoScale());
    return true;
  }
  // A touch on a boulder that cannot be taken also ends up here.
  if (isBombReady()) throwBomb(at);
  return true;
}

void GamesElefantePage::throwBomb(Vec2 at) {
  // A reload that was fading in must not bring the bomb back.
  handBomb_->stopAllActions();
  handBomb_->setOpacity(0);
  runAfter(0.1f, [this] { loadGavettone(); });
  mascot_->handleInput(INPUT_ARM_THROW);
  const float s = sfondoScale();
  // Takes the picture's name and the position now, before the delayed reload may change the
  // picture.
  throwAt(*this, {.thrown = handBomb_->getFileName(), .burst = "Game_elefante_splash.png", .scale = s},
          handBomb_->getPosition(), at);
  playSound(oneOfSounds("squish_", 4));

  // Fires that share the spot all go out.
  std::erase_if(fires_, [at](const RefPtr<Sprite>& fire) {
    // Fires are children of the page, so their boxes are in the same space as the converted touch.
    if (!fire->getBoundingBox().contains(at)) return false;
    fire->removeFromParent();
    return true;
  });
}

void GamesElefantePage::loadGavettone() {
  const auto& bombs = bucket_->getChildren();
  // The hand stays empty until startCascata fills the bucket and shows the bomb again.
  if (bombs.empty()) return;
  auto* bomb = static_cast<Sprite*>(randomOf(bombs).get());
  handBomb_->setPicture(bomb->getFileName());
  handBomb_->runAction(fadeTo(0.1f, 255));
  // The running water refills the bucket at once.
  if (waterfallBlocked_) {
    // Removal comes last, after the bomb's picture has been copied to the hand.
    bomb->removeFromParent();
  } else {
    bomb->setPicture(anyBomb());
  }
}

void GamesElefantePage::onTouchMoved(const Touch& touch) {
  if (dragged_.isHeldBy(touch)) dragged_->setPosition(convertToNodeSpace(touch.location));
}

void GamesElefantePage::onTouchEnded(const Touch& touch) {
  if (!dragged_.isHeldBy(touch)) return;
  releaseBoulder();
}

// Puts a boulder back if it was let go near its place, and otherwise lets it fall out of the
// scene. Clearing the last one leads to the next step; as long as any are left, the hint starts
// anew.
void GamesElefantePage::releaseBoulder() {
  const RefPtr<Sprite> boulder = dragged_.drop();
  // It is the top one, and so goes back to the highest place still taken.
  const auto left = boulders_.size();
  // A dragged boulder is still in the list, so three left means the top home, index 2, and one
  // left means index 0.
  const Vec2 home = homes_[left == 3 ? 2 : left == 2 ? 1 : 0];
  // Less than a tenth of the screen's height counts as not moved away.
  if (distance(boulder->getPosition(), home) < 0.1f * getScreenSize().height) {
    boulder->runAction(moveTo(0.2f, home));
  } else {
    const float below = onPage({0, -0.5f * sfondoSize().height}).y;
    boulder->runAction(sequence(moveTo(1, {boulder->getPositionX(), below}), removeSelf()));
    playSound("flip.mp3");
    // Taken off the list at once, so the next boulder can be dragged while this one is still
    // falling.
    std::erase(boulders_, boulder);
    if (boulders_.empty()) runAfter(0, [this] { nextStep(); });
  }
  if (!boulders_.empty()) startHint();
}

void GamesElefantePage::eventGameEnded() {
  handBomb_->runAction(fadeTo(0.5f, 0));
  WithMascot::eventGameEnded();
}

}  // namespace fennimo
