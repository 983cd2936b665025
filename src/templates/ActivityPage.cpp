/*
 * Gives a game page its frame: a scaled background for props, a repeating hint timer, the end of
 * the game and the change of scene. A derived page's rounds lead to eventGameEnded, which starts
 * the balloons, and their end callback leads to eventHappyEndingFinished. gameEnded_ links the
 * parts: it stops new hint waits, and it tells addCelebration to start balloons that arrive late.
 */
#include "templates/ActivityPage.h"

#include "PLOVA/host/PLOVA_Bridge.h"
#include "core/GameManager.h"
#include "engine/io/Files.h"
#include "templates/BackButton.h"

namespace fennimo {
namespace {

constexpr int kBalloonZ = 80;
constexpr float kFirstHintSeconds = 3;
constexpr float kHintSeconds = 10;
/// What props are laid out for.
constexpr Size kUsualSfondoSize{2048, 1365};

}  // namespace

bool ActivityPage::init() {
  if (!PLOVA_PageLayer::init()) return false;
  addBackButton(*this, [this] { onBtnBackClick(); });
  return true;
}

void ActivityPage::onEnter() {
  PLOVA_PageLayer::onEnter();
  trackGameEvent("PuzzleStart");
}

void ActivityPage::eventGameEnded() {
  // The flag is set before the hooks below run, so a startHint called from eventHideHint finds the
  // game over and does nothing.
  if (std::exchange(gameEnded_, true)) return;
  stopHint();
  if (balloon_) balloon_->startHappyEnding();
  trackGameEvent("PuzzleEnd");
}

void ActivityPage::eventHappyEndingFinished() {
  GameManager& game = GameManager::sharedInstance();
  runScene(GameManager::isSequencePlayOn() ? game.gotoIdNextSequenceScene() : game.getMainScene());
}

void ActivityPage::loadSfondo(const std::string& file, SidePieces sides) {
  // Without a picture the background still needs a size, since the scale and the placing of props
  // are worked out from it.
  if (file.empty() || !sfondo_->setPicture(file)) sfondo_->setContentSize(kUsualSfondoSize);
  // It shows at once, so it is decoded while the rest of the page is built.
  if (Texture* picture = sfondo_->getTexture()) picture->prefetch();
  sfondo_->setScale(coverScale(sfondoSize()));
  if (sides == SidePieces::Yes && isExtraWideScreen()) addSidePieces(file);
  sfondo_->setPosition(getscreenMiddle());
  addChild(sfondo_);
}

void ActivityPage::addSidePieces(const std::string& file) {
  const std::string left = derivedName(file, "_sx.jpg");
  const std::string right = derivedName(file, "_dx.jpg");
  if (!Files::exists(left) || !Files::exists(right)) return;
  // The left piece hangs by its bottom right corner and the right one by its bottom left, so both
  // meet the background's edges. If either file is missing, neither is added and the covering
  // scale stays.
  addProp(left, {0, 0}, 0, {1, 0});
  addProp(right, onSfondo(1, 0), 0, {0, 0});
  scaleToHeightPercent(*sfondo_, *this, 100);
}

Rect ActivityPage::visibleSfondo() const {
  // Not through window space: an earthquake may be shaking the page.
  const Size size = getScreenSize() * (1 / sfondo_->getScale());
  const Vec2 middle = sfondoSize().at(sfondo_->getAnchorPoint()) +
                      (getscreenMiddle() - sfondo_->getPosition()) / sfondo_->getScale();
  return Rect::around(middle, size);
}

Sprite* ActivityPage::addProp(const std::string& file, Vec2 position, int z, Vec2 anchor) {
  return addSprite(*sfondo_, file, position, z, anchor);
}

BruminoObject* ActivityPage::addMascot(Node& parent, const MascotPlacement& placement) {
  return fennimo::addMascot(parent, placement);
}

PLOVA_Balloon* ActivityPage::addCelebration(const Celebration& celebration) {
  balloon_ =
      create<PLOVA_Balloon>(celebration.pictures, "scoppio_cuoricioso.skel", "scoppio_cuoricioso.atlas");
  balloon_->setModality(celebration.modality);
  balloon_->setScaleBalloon(celebration.balloonScale);
  balloon_->setScaleExplosion(celebration.explosionScale);
  balloon_->setTimeSpeed(celebration.timeSpeed);
  balloon_->setDisableTouchOnStart(!celebration.touchesThrough);
  balloon_->setSelectorEnded([this] { eventHappyEndingFinished(); });
  addChild(balloon_, kBalloonZ);
  // An earlier eventGameEnded found no balloons to start, so it is made up for here.
  if (gameEnded_) balloon_->startHappyEnding();
  return balloon_;
}

bool ActivityPage::canBeTaken(const Node& object) {
  // A hint alone counts 1 against 1 and passes; a hint plus a move counts 2 and fails, as does a
  // move alone with 1 against 0.
  return object.getNumberOfRunningActions() == (object.hasAction(kHintTag) ? 1 : 0);
}

void ActivityPage::startHint() {
  // Drops a wait already running, so that two timers do not overlap. Left alone, hints come 3, 13
  // and 23 seconds after the first call.
  stopActionByTag(kHintTimerTag);
  if (gameEnded_) return;
  const float seconds = std::exchange(firstHint_, false) ? kFirstHintSeconds : kHintSeconds;
  const auto hint = [this] {
    eventShowHint();
    startHint();
  };
  runAfter(seconds, hint, kHintTimerTag);
}

void ActivityPage::stopHint(Node* object) {
  stopActionByTag(kHintTimerTag);
  if (object) {
    object->stopAllActionsByTag(kHintTag);
    // A hint stopped in mid-swing would leave the object tilted.
    object->setRotation(0);
  }
  eventHideHint();
}

void ActivityPage::stopHint(Node& object, float scale) {
  stopHint(&object);
  object.setScale(scale);
}

void ActivityPage::trackScreen(const std::string& name) { PLOVA_Bridge::sharedBridge().trackScreen(name); }

void ActivityPage::trackGameEvent(std::string_view what) {
  const GameManager& game = GameManager::sharedInstance();
  PLOVA_Bridge::sharedBridge().trackEvent(fmt::format("{} {}", what, game.getGameName()),
                                          std::to_string(game.getKey()), "", 0);
}

}  // namespace fennimo
