/*
 * Runs a world's menu from its entry to the launch of a game. `init` builds the scenery and the
 * fixed buttons; `animationIn` later has the subclass lay out its mascots, then starts the pop-in,
 * the map's pan and the faces. A mascot's tag is its game's key, and a release carries that key
 * through `menuButtonRelease` to the launch. `mascots_` and the founded list in the `GameManager`
 * are what the faces, the sleeping and the waking go by.
 */
#include "menus/WorldMenu.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "PLOVA/host/StoreKeys.h"
#include "core/GameManager.h"
#include "core/Layout.h"
#include "core/Sounds.h"
#include "core/data/Steps.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "menus/OtherGamesButton.h"
#include "templates/BackButton.h"

namespace fennimo {
namespace {

constexpr std::array kAllFaces{INPUT_WINK,   INPUT_SMILE1, INPUT_SMILE2, INPUT_HAPPY1,   INPUT_HAPPY2,
                               INPUT_HAPPY3, INPUT_BYE,    INPUT_AMAZED, INPUT_RASPBERRY};
constexpr std::array kFewFaces{INPUT_WINK,   INPUT_SMILE1, INPUT_SMILE2,   INPUT_HAPPY1,
                               INPUT_HAPPY2, INPUT_BYE,    INPUT_RASPBERRY};

GameManager& game() { return GameManager::sharedInstance(); }

void prepareSequenceAfter(int key) {
  if (GameManager::isSequencePlayOn()) {
    game().createSequenceScenes(key);
  } else if (store().get(keys::kSequenceScenesTestEnabled) < 0) {
    store().set(keys::kSequenceScenesTestEnabled, 0);
    store().flush();
  }
}

}  // namespace

bool WorldMenu::init() {
  if (!MenuPage::init()) return false;
  // A menu that keeps the music starts the theme only if no main page has been created yet.
  if (!traits_.keepsMusic || !game().getMainPageCreated()) playTheme(kTheme);
  // The scenery has to come before the other-games button, which may take its scale from
  // `sfondo_`.
  sfondo_ = addScenery();
  addBackButton(*this, [this] { onBtnBackSubscriptionClick(); });
  addOtherGamesButton();
  trackMenuScreen(worldName());
  return true;
}

void WorldMenu::addOtherGamesButton() {
  using Look = OtherGamesButton::Look;
  auto* button =
      addChild(create<OtherGamesButton>(traits_.otherGames == OtherGames::Wide ? Look::Wide : Look::Upright));
  if (!button) return;
  button->placeInCorner(traits_.otherGames == OtherGames::ByScreenHeight
                            ? 0.18f * getScreenSize().height / button->getContentSize().height
                            : sfondo_->getScale());
}

const std::string& WorldMenu::worldName() { return game().getGameName(); }

int WorldMenu::layoutVariant() {
  // Anything below 1 counts as no choice, and is replaced for good by variant 1 with the test
  // switched off.
  if (const int variant = store().get(keys::kMultiHomepage); variant >= 1) return variant;
  store().set(keys::kMultiHomepage, 1);
  store().set(keys::kMultiHomepageTestEnabled, 0);
  store().flush();
  return 1;
}

std::string WorldMenu::backgroundName(int variant) {
  return fmt::format("mainpage_bg_{}_{}.jpg", worldName(), variant);
}

void WorldMenu::scrollMap(Node& map, const MapScroller::Options& options) {
  // The scroller must exist before touches and updates are turned on, since `onTouchBegan` uses it
  // without asking.
  scroller_.emplace(&map, options);
  enableSingleTouch();
  scheduleUpdate();
}

bool WorldMenu::onTouchBegan(const Touch& touch) {
  scroller_->onTouchBegan(touch);
  return true;
}

void WorldMenu::animationIn() {
  // The mascots must be laid out first, because `popIn` goes through `mascots_` and reads their
  // final scales.
  stesuraBottoni();
  if (traits_.popsIn && !game().getMainPageCreated()) popIn();
  if (scroller_) scroller_->takeFirstPosition();
  if (traits_.faces != Faces::None) randomAnimationForRandomBrum();
}

WorldMenu::Spot WorldMenu::spotOnMap(Vec2 position, float scale) const {
  const Size map = sfondo_->getContentSize();
  // Lower on the map means nearer to the front: on a map 1000 high, y = 399 gives z 5, y = 500
  // gives 3 and y = 600 gives 1.
  const int z = position.y < 0.4f * map.height ? 5 : position.y < 0.6f * map.height ? 3 : 1;
  return {.position = position, .scale = scale, .mirrored = position.x < map.width / 2, .z = z};
}

void WorldMenu::addMascotButton(const RefPtr<BruminoObject>& mascot, int key, Node& parent,
                                const Spot& spot) {
  mascot->setRandomIdleEnabled(false);
  mascot->setEyesEnabled(false);
  mascot->setPosition(spot.position);
  mascot->setScale(spot.scale);
  mascot->setMirrored(spot.mirrored);
  mascot->setSelectorReleased(launchHandler());
  // The key becomes the node's tag, by which `mascotOf`, `isAwake` and the launch handler know the
  // mascot again.
  mascots_.push_back(parent.addChild(mascot, spot.z, key));
  if (isAwake(key)) {
    mascot->startFSM();
  } else {
    mascot->startCloseFSM();
  }
}

bool WorldMenu::isAwake(int key) const {
  // In a world whose mascots do not sleep each one counts as awake, so `noteVisit` records nothing
  // there.
  return !traits_.mascotsSleep || contains(game().getListFounded(), key);
}

BruminoObject* WorldMenu::mascotOf(int key) const {
  const auto mascot = std::ranges::find(mascots_, key, &Node::getTag);
  return mascot == mascots_.end() ? nullptr : mascot->get();
}

void WorldMenu::popIn() {
  for (std::size_t i = 0; i < mascots_.size(); ++i) {
    // Read before the mascot is shrunk, as this is the scale to which it grows back.
    const float scale = mascots_[i]->getScale();
    mascots_[i]->setScale(scale * 0.001f);
    mascots_[i]->runAction(
        sequence(delay(popInDelay(i)), call(playSoundMainButton), elasticOut(scaleTo(1, scale), 0.5f)));
  }
}

/// Has one mascot pull a face, never the same as the last, and comes back after a while.
void WorldMenu::randomAnimationForRandomBrum() {
  while (!mascots_.empty()) {
    BruminoObject& mascot = *randomOf(mascots_);
    const bool awake = isAwake(mascot.getTag());
    const BruminoInput face = drawFace(awake);
    // The new face is stored even if it equals the last, and then both mascot and face are drawn
    // again. This ends because awake and sleeping mascots alike have several faces to draw from.
    if (face == std::exchange(lastFace_, face)) continue;
    mascot.handleInput(face);
    if (!awake) mascot.nextInput(INPUT_CLOSE_IDLE);
    break;
  }
  // The next round is scheduled even when there are no mascots. A `facePause` of 5 gives a wait of
  // 5 to 10 seconds.
  runAfter(randomBetween(traits_.facePause, 2 * traits_.facePause),
           [this] { randomAnimationForRandomBrum(); });
}

BruminoInput WorldMenu::drawFace(bool awake) const {
  if (awake) return traits_.faces == Faces::All ? randomOf(kAllFaces) : randomOf(kFewFaces);
  const int percent = randomBelow(100);
  // Of a hundred draws, 0 to 39 wink, 40 to 79 wave and 80 to 99 blow a raspberry, so the last is
  // half as likely as either other.
  return percent < 40 ? INPUT_CLOSE_WINK : percent < 80 ? INPUT_CLOSE_BYE : INPUT_CLOSE_RASPBERRY;
}

std::function<void(Node*)> WorldMenu::launchHandler() {
  return [this](Node* button) { menuButtonRelease(button->getTag()); };
}

void WorldMenu::menuButtonRelease(int key) {
  if (!mayLaunch()) return;
  noteVisit(key);
  launchGame(key);
}

// On a scrolling map, a finger that has dragged too far launches nothing, even if it is released
// on a mascot.
bool WorldMenu::mayLaunch() const { return !isLeaving() && (!scroller_ || scroller_->isTap()); }

void WorldMenu::noteVisit(int key) {
  if (isAwake(key)) return;
  // The mascot opens before its key joins the list; from then on `isAwake` is true for it, so
  // later visits stop at the check above.
  if (BruminoObject* mascot = mascotOf(key)) mascot->handleInput(INPUT_CLOSE_OPEN);
  game().addToListFounded(key);
}

void WorldMenu::launchGame(int key) {
  // The key is set before the scene for it is looked up and started.
  game().setKey(key);
  leaveFor(game().getSceneByKey(key));
  if (traits_.startsSequences) prepareSequenceAfter(key);
}

void WorldMenu::leaveFor(int sceneType) {
  // Saved before the scene changes, so that `takeFirstPosition` can put the map back here on the
  // return.
  if (scroller_) scroller_->savePosition();
  runScene(sceneType);
}

}  // namespace fennimo
