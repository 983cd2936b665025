/*
 * Moves the track leftwards past a character that keeps its place across the screen. The scenery
 * layer carries one tagged move action, whose presence is what "running" means and whose end
 * finishes the game; the front layer copies its position on each update. The first tap starts both
 * the run and the updates, so the page must have added its character by then. Contacts are found
 * by comparing points with boxes, and are passed on to the page's hooks.
 */
#include "templates/RunnerBasePage.h"

namespace fennimo {
namespace {

constexpr int kPersonaggioZ = 2;
constexpr int kFrontZ = 3;
/// Far more than any sound data asks for.
constexpr int kMostCoins = 1000;

}  // namespace

bool RunnerBasePage::init() {
  if (!ActivityPage::init()) return false;
  playTheme("maintheme_3.mp3");
  enableSingleTouch();
  worldLayer_ = addLayer(0);
  frontLayer_ = addLayer(kFrontZ);
  addPanels();
  addCelebration({.pictures = config_.finalAnimationFiles,
                  .modality = BalloonsModality::Falling,
                  .balloonScale = 0.23f,
                  .timeSpeed = 0.2f});
  // Without a track length or a speed there is no run to make: `startRunPersonaggio` divides by
  // the speed. The game then ends while there is still no character.
  if (config_.n_tot_sfondi > 0 && config_.vel_game > 0) {
    addCoinsAndObstacles();
    addFinish();
  } else {
    eventGameEnded();
  }
  return true;
}

// The track.

Node* RunnerBasePage::addLayer(int z) {
  Node* layer = addChild(create<Node>(), z);
  layer->setContentSize(getScreenSize());
  layer->setAnchorPoint({0, 0.5f});
  layer->setPosition(0, getscreenMiddle().y);
  return layer;
}

void RunnerBasePage::addPanels() {
  const auto addPanel = [this](const std::string& file, float x) {
    Sprite* panel = addSprite(*worldLayer_, file, {x, 0}, -1, {0, 0});
    // A panel without its picture takes the screen's size, so the track still has a length.
    if (!panel->getTexture()) panel->setContentSize(getScreenSize());
    scaleToHeightPercent(*panel, *worldLayer_, 100);
    return panel;
  };
  panels_[0] = addPanel(config_.bg_sfondo1, 0);
  const float width = panels_[0]->getBoundingBox().size.width;
  panels_[1] = addPanel(config_.bg_sfondo2, width);
  panelScale_ = panels_[0]->getScale();

  // Two panels cover a track of any length by taking turns. With 5 backgrounds of width 1000 the
  // track is 5000 long.
  const Size track{config_.n_tot_sfondi * width, getScreenSize().height};
  worldLayer_->setContentSize(track);
  frontLayer_->setContentSize(track);
}

void RunnerBasePage::addCoinsAndObstacles() {
  // Without a distance between them, all the coins would land on one spot.
  if (config_.coins_distance_x <= 0) return;
  const float length = frontLayer_->getContentSize().width;
  int coinsSinceObstacle = -1;  // The very first coin may always have one.
  for (int i = 0; i < kMostCoins; ++i, ++coinsSinceObstacle) {
    const float x = length * (config_.coins_start_pos_x + i * config_.coins_distance_x);
    if (x >= length * (1 - config_.coins_end_pos_x)) break;
    float lane = config_.pos_lev1.y, otherLane = config_.pos_lev2.y;
    // The coin's lane is drawn at random and an obstacle goes on the other one, so it never blocks
    // the coin beside it.
    if (randomBool()) std::swap(lane, otherLane);
    addThing(config_.spr_coin, {x, lane}, config_.coin_scale, kCoinTag);

    // The loop adds 1 for every coin after an obstacle. With a minimum of 3 and an obstacle at
    // coin 0, coins 1 and 2 cannot have one and coin 3 can.
    const bool roomForObstacle = coinsSinceObstacle < 0 || coinsSinceObstacle >= config_.n_lastobstacle;
    if (config_.use_obstacle && roomForObstacle && config_.percentage_obstacle > randomBetween(0, 100)) {
      addObstacle({x, otherLane});
      coinsSinceObstacle = 0;
    }
  }
}

/// Null when the picture is missing.
Sprite* RunnerBasePage::addThing(const std::string& file, Vec2 position, float heightPercent, int tag) {
  Sprite* thing = frontLayer_->addChild(create<Sprite>(file), 0, tag);
  if (!thing) return nullptr;
  thing->setPosition(position);
  scaleToHeightPercent(*thing, *frontLayer_, heightPercent);
  return thing;
}

void RunnerBasePage::addObstacle(Vec2 position) {
  Sprite* obstacle = addThing(config_.spr_obstacle, position, config_.obstacle_scale, kObstacleTag);
  if (obstacle && !config_.spr_obstacle_colpito.empty())
    addSprite(*obstacle, config_.spr_obstacle_colpito, {0, 0}, 0, {0, 0})->setOpacity(0);
}

void RunnerBasePage::addFinish() {
  // The front layer lies above the character and the scenery below, so this decides whether it
  // passes behind the finish or in front of it.
  Node& layer = config_.traguardo_sup == 1 ? *frontLayer_ : *worldLayer_;
  const Vec2 top = pointInContent(layer, 1 - config_.traguardo_pos_x, 1);
  Sprite* finish = addSprite(layer, config_.spr_traguardo, top, 0, {0.5f, 1});
  finish->setScale(panelScale_);
  finish->setTag(kFinishTag);
}

void RunnerBasePage::addPersonaggio(Node* personaggio) {
  personaggio_ = addChild(personaggio, kPersonaggioZ);
  personaggio_->setPosition(config_.pos_lev1);
}

// The run.

bool RunnerBasePage::onTouchBegan(const Touch&) {
  if (!personaggio_ || hasGameEnded()) return false;
  if (std::exchange(firstTapPending_, false)) {
    // Whatever the character was doing until now would count as a running action and block the
    // jump below. The first tap therefore also jumps, unless a hook has started an action.
    personaggio_->stopAllActions();
    startRunPersonaggio();
    onFirstTapEvent();
    scheduleUpdate();
  }
  if (!isPersonaggioRunning()) return false;
  // A jump is itself an action, so taps in mid-air are claimed but do nothing.
  if (personaggio_->getNumberOfRunningActions() == 0) jump();
  return true;
}

void RunnerBasePage::jump() {
  // Any height other than the second lane's counts as the first lane.
  const Vec2 lane = personaggio_->getPositionY() == config_.pos_lev2.y ? config_.pos_lev1 : config_.pos_lev2;
  personaggio_->runAction(jumpTo(0.55f, lane, 0.3f * getScreenSize().height, 1));
  onTapEvent();
  playSound("jump.mp3");
}

void RunnerBasePage::startRunPersonaggio() {
  if (isPersonaggioRunning() || hasGameEnded()) return;
  const Vec2 end{-worldLayer_->getContentSize().width, worldLayer_->getPositionY()};
  // The time comes from the distance still to go, so a resumed run keeps its speed. With a track
  // of 5000, a panel scale of 2 and a speed of 250, the whole run takes 10 s; resumed at -2000,
  // the other 3000 take 6 s.
  const float seconds = (worldLayer_->getPositionX() - end.x) / panelScale_ / config_.vel_game;
  worldLayer_->runAction(sequence(moveTo(seconds, end), call([this] { eventGameEnded(); })), kRunTag);
  onStartRunPersonaggioEvent();
}

void RunnerBasePage::stopRunPersonaggio() { worldLayer_->stopActionByTag(kRunTag); }

void RunnerBasePage::onEnterBackground() {
  // A run that the page has stopped is for the page to start again.
  if (!isPersonaggioRunning()) return;
  // Remembered so that the return to the foreground restarts just the runs that were stopped here.
  stoppedForBackground_ = true;
  stopRunPersonaggio();
}

void RunnerBasePage::onEnterForeground() {
  if (std::exchange(stoppedForBackground_, false)) startRunPersonaggio();
}

void RunnerBasePage::update(float /*seconds*/) {
  recyclePanels();
  // The front layer must catch up before contacts are tested, since they are measured in its
  // coordinates.
  frontLayer_->setPosition(worldLayer_->getPosition());
  if (isPersonaggioRunning()) reportContacts();
}

void RunnerBasePage::recyclePanels() {
  auto& [left, right] = panels_;
  // The left panel moves once it is wholly off the screen. With panels 1000 wide and the layer at
  // -1001, its right edge is at -1, so it jumps to 2000; the swap keeps the left one first.
  if (worldLayer_->getPositionX() + left->getBoundingBox().maxX() >= 0) return;
  left->setPositionX(right->getBoundingBox().maxX());
  std::swap(left, right);
}

void RunnerBasePage::reportContacts() {
  const Vec2 body = convertPoint(personaggio_->getPosition(), *this, *frontLayer_);
  // Coins are tested against a point shifted sideways by a share of the character's width,
  // obstacles against its position itself.
  const Vec2 mouth = body - personaggio_->getBoundingBox().size.at(config_.begin_contact_coin_posx, 0);
  // A copy, since the hooks may add to the layer.
  for (const Nodes things = frontLayer_->getChildren(); const auto& thing : things) {
    if (!thing->isVisible()) continue;
    const Rect box = thing->getBoundingBox();
    if (thing->getTag() == kCoinTag && box.contains(mouth)) onCoinBeginContactEvent(thing);
    if (thing->getTag() == kObstacleTag && box.contains(body)) onObstacleBeginContactEvent(thing);
  }
}

void RunnerBasePage::eventGameEnded() {
  // There is no character yet when `init` ends the game.
  if (personaggio_) {
    // Far enough to the right for the character to leave the screen completely.
    const float x =
        getScreenSize().width + config_.pos_lev1.x + personaggio_->getBoundingBox().size.width / 2;
    personaggio_->runAction(moveTo(1.5f, {x, personaggio_->getPositionY()}));
  }
  ActivityPage::eventGameEnded();
}

}  // namespace fennimo
