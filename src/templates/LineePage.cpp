/*
 * Runs the rounds of a tracing page and turns touches into finger positions for the derived page.
 * For each round `nextStep` has `choosePath` draw an unplayed path and `loadPath` read its points
 * from the marker pictures; then `beginPath` must add the dots before any are used. A touch near
 * the first chain's start is followed through `followFinger` until `endStroke` lets it go and
 * calls `strokeEnded`. Derived pages shorten `tratti_` and `points_` as the child advances, and
 * must keep the two in step.
 */
#include "templates/LineePage.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"

namespace fennimo {
namespace {

constexpr int kGuideZ = 2;
// Marks the delayed prompt, so that `clearPath` can cancel it before its dots are taken away.
constexpr int kPromptTag = 7301;
/// The finger is followed between two moves in steps of at most this part of the screen's height: well
/// under the spacing of a path's points.
constexpr float kStride = 0.005f;

}  // namespace

LineePage::LineePage(float tolerance, float lineWidth)
    : reach_(getScreenSize().height * tolerance / 100),
      lineWidth_(getScreenSize().height * lineWidth / 100) {}

bool LineePage::init() {
  if (!ActivityPage::init()) return false;
  enableSingleTouch();
  // The arrow's settings, the steps and the paths come from here, so this goes before the arrow is
  // added and before any `nextStep`.
  config_.loadConfiguration(GameManager::sharedInstance().getKey());
  arrow_.add(*this, config_.arrow, kGuideZ);
  return true;
}

bool LineePage::nextStep() {
  const configLineeStep* step = nullptr;
  do {
    // The counter moves on even for a step without a usable path, so skipped steps count as rounds
    // gone by.
    step = findStep(config_.steps, ++nstep_);
  } while (step && !choosePath(*step));
  if (!step) {
    eventGameEnded();
    return false;
  }

  beginPath();
  // Copied after `beginPath`, which may replace the points of the chains, and before tracing
  // erases any.
  for (const Chain& chain : tratti_) route_.insert(route_.end(), chain.begin(), chain.end());
  trattImages_.front()->setOpacity(255);
  addChild(premio_, 0);
  point_ = points_.front();
  aimArrow();
  // A quick child may finish within the second, hence the test. `point_` is the dot shown last, so
  // a stroke already under way keeps its target.
  const auto prompt = [this] {
    if (tratti_.empty()) return;
    showArrow();
    showPoint(*point_);
  };
  runAfter(1, prompt, kPromptTag);
  return true;
}

bool LineePage::choosePath(const configLineeStep& step) {
  // A reference, so what is erased here stays out of all later rounds.
  std::vector<configLineePercorso>& unplayed = config_.percorsi;
  for (;;) {
    clearPath();
    std::vector<int> candidates;
    for (int i = 0; i < std::ssize(unplayed); ++i) {
      if (step.containsGroup(unplayed[i].group) &&
          (idPercorso_ == kAnyPercorso || idPercorso_ == unplayed[i].id))
        candidates.push_back(i);
    }
    if (candidates.empty()) return false;
    const auto chosen = unplayed.begin() + randomOf(candidates);
    const bool usable = loadPath(*chosen);
    // Erased only after `loadPath` has read it, and even when it is unusable; otherwise the loop
    // could draw a bad path without end.
    unplayed.erase(chosen);
    if (usable) return true;
  }
}

bool LineePage::loadPath(const configLineePercorso& path) {
  for (std::size_t i = 0; i < path.filePoints.size(); ++i) {
    const std::optional<Image> markers = Image::load(path.filePoints[i]);
    if (!markers) continue;
    const RefPtr<Sprite> trace = makeSprite(path.fileTratt[i]);
    // The markers are read in the trace's own pixels, so a trace of another size (a damaged file) would put
    // the dots anywhere, even outside the window: it is left out, and the path drawn by its markers alone.
    if (trace->getTexture() && trace->getContentSize() != markers->size()) {
      reportBadAsset(path.fileTratt[i], "is not the size of its markers picture");
      trace->setTexture(nullptr);
    }
    // `mapPoints` lays the points out by this sprite's transform, so it needs size, position and
    // scale first, even with nothing to draw.
    if (!trace->getTexture()) trace->setContentSize(markers->size());
    trace->setPosition(trattImagePosition_);
    trace->setScale(getSfondo()->getScale());
    trace->setOpacity(0);

    const Chain points = mapPoints(*markers, *trace);
    if (points.size() < 2) continue;
    // With `continui`, pictures of 4 and 3 points make one chain of 7; without it, two chains.
    if (tratti_.empty() || !path.continui) tratti_.emplace_back();
    tratti_.back().insert(tratti_.back().end(), points.begin(), points.end());
    trattImages_.push_back(addChild(trace));
  }
  if (tratti_.empty()) return false;
  idCurrentPercorso_ = path.id;
  premio_ = makeSprite(path.premio);
  premio_->setPosition(trattImagePosition_);
  return true;
}

void LineePage::clearPath() {
  stopActionByTag(kPromptTag);
  touchId_ = kNoTouch;
  hideArrow();
  while (!points_.empty()) removeFirstPoint();
  for (const auto& image : std::exchange(trattImages_, {})) image->removeFromParent();
  premio_->removeFromParent();
  tratti_.clear();
  route_.clear();
}

void LineePage::addPoint(Vec2 position) {
  Sprite* point = addSprite(*this, config_.startPoint, position, kGuideZ);
  scaleToHeightPercent(*point, *this, 5);
  // Kept because the pulse changes a dot's scale, and `hidePoint` has to put it back.
  pointScale_ = point->getScale();
  point->setVisible(false);
  points_.push_back(point);
}

void LineePage::removeFirstPoint() {
  points_.front()->removeFromParent();
  points_.erase(points_.begin());
}

void LineePage::showPoint(Sprite& point) {
  point.setVisible(true);
  pulse(point, 0.3f, pointScale_, 1.4f);
  point_ = &point;
}

void LineePage::hidePoint(Sprite& point) {
  stopPulse(point, pointScale_);
  point.setVisible(false);
}

void LineePage::aimArrow() {
  const Chain& chain = tratti_.front();
  arrow_.aim(chain[0], chain[1]);
}

void LineePage::showArrow() {
  aimArrow();
  arrow_.show();
}

void LineePage::hideArrow() { arrow_.hide(); }

void LineePage::showTarget() {
  hidePoint(*points_[0]);
  showPoint(*points_[1]);
  hideArrow();
}

void LineePage::showStart() {
  if (tratti_.empty()) return hideArrow();
  hidePoint(*points_[1]);
  showPoint(*points_[0]);
}

bool LineePage::onTouchBegan(const Touch& touch) {
  // One finger at a time: a second is refused while the first is followed.
  if (touchId_ != kNoTouch || tratti_.empty()) return false;
  if (distance(touch.location, tratti_.front().front()) > reach_) return false;
  touchId_ = touch.id;
  showTarget();
  return true;
}

void LineePage::onTouchMoved(const Touch& touch) {
  // Moves may come far apart, from a quick finger or a mouse: the finger went the straight way between them,
  // and passed over whatever lies on it.
  const Vec2 from = touch.previousLocation;
  const float stride = kStride * getScreenSize().height;
  // On a screen 1000 high the stride is 5, so a move of 12 pixels is followed in 3 steps of 4. A
  // move of no length still gives one step.
  const int steps = std::max(1, static_cast<int>(std::ceil(distance(from, touch.location) / stride)));
  // The id is tested at each step because `followFinger` may end the stroke, and the rest of the
  // move must then be dropped.
  for (int i = 1; i <= steps && touch.id == touchId_; ++i)
    followFinger(from + (touch.location - from) * (static_cast<float>(i) / steps));
}

void LineePage::onTouchEnded(const Touch& touch) {
  if (touch.id == touchId_) endStroke();
}

void LineePage::endStroke() {
  // The finger is let go and the dots are swapped first, so `strokeEnded` finds the stroke over
  // and may show the arrow again.
  touchId_ = kNoTouch;
  showStart();
  strokeEnded();
}

}  // namespace fennimo
