/*
 * Plays rounds of joining dots, each followed by a run along the finished way. nextStep() lays out
 * the markers, the prize, the cheetah before the first point and the gazelle past the last. On
 * success eventLevelEnded() hides the cheetah and sends a separate runner sprite in its place,
 * which update() turns to face the way it moves. antilopeDoubtful() answers the halt, and
 * endPercorso() brings the cheetah back at the prize and asks for the next round.
 */
#include "pages/savanna/LineeGhepardoPage.h"

#include <cmath>

#include "core/Layout.h"
#include "pages/common/TracingEffects.h"

namespace fennimo {
namespace {

constexpr float kSpeed = 0.5f;  ///< Of the screen's height a second.

/// `from` moved a tenth of the screen's width on in the direction from `behind` to it.
Vec2 beyond(Vec2 behind, Vec2 from, Size screen) {
  // With `behind` (0, 0), `from` (300, 400) and a screen 1000 wide, the direction is (0.6, 0.8)
  // and the result (360, 480). If both points are the same, the angle is 0 and the point moves to
  // the right.
  const Vec2 way = from - behind;
  const float angle = std::atan2(way.y, way.x);
  return from + 0.1f * screen.width * Vec2(std::cos(angle), std::sin(angle));
}

}  // namespace

bool LineeGhepardoPage::init() {
  if (!openFrame("maintheme_4.mp3")) return false;
  mascot_ = addMascotOnPage({.skeleton = "skin_QUADRATO_Savana", .skin = "ghepardo", .scale = 0.12f, .z = 0});
  mascot_->setCascadeOpacityEnabled(true);
  gazelle_ = addMascotOnPage({.skeleton = "skin_CERCHIO_Savana", .skin = "gazzella", .scale = 0.12f, .z = 2});
  addCelebration({.pictures = balloonSet("frutta", 6), .balloonScale = 0.25f});
  setShowArrowAnyPoint(true);
  setLineScale(160);
  gazelle_->startFSM();
  gazelle_->setRandomIdleEnabled(false);
  startFrame("LineeGhepardo Savana");
  scheduleUpdate();
  return true;
}

void LineeGhepardoPage::addMarker(const std::string& picture, Vec2 place) {
  Sprite* marker = addSprite(*this, picture, place, 1, {0.5f, 0.2f});
  marker->setScale(getSfondo()->getScale());
  markers_.push_back(marker);
}

bool LineeGhepardoPage::nextStep() {
  if (!LineeRetteBasePage::nextStep()) return false;
  // The list is emptied as the old markers are taken off, so addMarker() below fills it with this
  // round's alone.
  for (const auto& marker : std::exchange(markers_, {})) marker->removeFromParent();

  const LineePage::Chain& first = getTratti().front();
  getSprPremio()->setOpacity(255);
  getSprPremio()->setPosition(first.back());
  addMarker("Linee_ghepardo_cespuglio_inizio.png", first.front());
  // The bushes along the way are the trace's own.
  if (const auto bush = twinName(getTrattImageList().front()->getFileName(), 4, "_obj.png")) {
    // The first point has its own marker and the last holds the prize, so a way of four points
    // gets bushes at 1 and 2. Writing `i + 1 < size` also keeps the unsigned count from wrapping
    // on a very short way.
    for (std::size_t i = 1; i + 1 < first.size(); ++i) addMarker(*bush, first[i]);
  }

  const std::vector<Vec2>& walk = getRoute();
  const Size screen = getScreenSize();
  // A direction needs two points; with a single one the cheetah stands on the point itself.
  start_ = walk.size() > 1 ? beyond(walk[1], walk[0], screen) : walk.front();
  mascot_->setPosition(start_);
  // Markers lie at 1. A cheetah that starts lower than the first point is nearer to the viewer and
  // goes in front of them, otherwise behind.
  mascot_->setLocalZOrder(start_.y < walk.front().y ? 2 : 0);
  const std::size_t m = walk.size();
  gazelle_->setPosition(m > 1 ? beyond(walk[m - 2], walk[m - 1], screen) : walk.back());
  return true;
}

void LineeGhepardoPage::update(float dt) {
  LineeRetteBasePage::update(dt);
  auto* runner = static_cast<Sprite*>(getChildByTag(kRunnerTag));
  // The runner exists only from the end of a level until it has arrived, so on other frames there
  // is nothing to turn.
  if (!runner || !runner->getParent()) return;
  const float x = runner->getPositionX();
  // Steps of up to a hundredth of the screen's height are ignored, so that tiny shifts don't flip
  // the picture. lastX_ moves on with each larger step, even when the direction stays the same.
  if (std::abs(x - static_cast<float>(lastX_)) <= 0.01f * getScreenSize().height) return;
  const bool left = x < static_cast<float>(lastX_);
  runner->setFlippedX(left);
  mascot_->getSkeleton()->setScaleX(left ? 1 : -1);
  lastX_ = static_cast<int>(x);
}

void LineeGhepardoPage::eventLevelEnded() {
  playSound("puff.mp3");
  mascot_->setRandomIdleEnabled(false);
  // The mascot is only made invisible and keeps its place at the start until endPercorso() moves
  // it to the prize.
  mascot_->setOpacity(0);

  Sprite* runner = addSprite(*this, "Linee_ghepardo_pimbo1.png", start_, 0);
  runner->setScale(8 * mascot_->getScale());
  runner->setOpacity(0);
  runner->setTag(kRunnerTag);
  lastX_ = static_cast<int>(getRoute().front().x);
  runner->runAction(sequence(runInTwoLegs({.route = getRoute(),
                                           .speed = kSpeed * getScreenSize().height,
                                           .pause = 2,
                                           .halted = [this] { antilopeDoubtful(); },
                                           .arrived = [this] { endPercorso(); }}),
                             removeSelf()));
}

void LineeGhepardoPage::antilopeDoubtful() {
  gazelle_->handleInput(INPUT_DOUBTFUL);
  auto* skeleton = gazelle_->getSkeleton();
  const float was = skeleton->getScaleX();
  // The mascot's position is still the way's start here, so the gazelle looks towards where the
  // run began.
  skeleton->setScaleX(mascot_->getPositionX() > gazelle_->getPositionX() ? -1 : 1);
  // The turn back comes after 1.8 seconds, just within the runner's pause of 2.
  gazelle_->runAfter(1.8f, [skeleton, was] { skeleton->setScaleX(was); });
}

void LineeGhepardoPage::endPercorso() {
  const float hop = 0.1f * getScreenSize().height;
  mascot_->nextInput(BruminoObject::happynessAnimation());
  mascot_->setRandomIdleEnabled(true);
  mascot_->setOpacity(255);
  mascot_->setPosition(getSprPremio()->getPosition());
  mascot_->setLocalZOrder(2);
  mascot_->runAction(jumpBy(0.3f, {}, hop, 1));

  gazelle_->handleInput(INPUT_SCARED);
  // The gazelle jumps away from the way's last point, to whichever side it already stands on.
  const float away = gazelle_->getPositionX() > getRoute().back().x ? hop : -hop;
  gazelle_->runAction(sequence(delay(0.1f), soundEffect("screem.mp3"),
                               jumpTo(0.3f, gazelle_->getPosition() + Vec2(away, 0), hop, 1)));
  runAfter(2, [this] { nextStep(); });
}

}  // namespace fennimo
