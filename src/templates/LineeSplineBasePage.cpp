#include "templates/LineeSplineBasePage.h"

#include <algorithm>
#include <optional>

namespace fennimo {
namespace {

using Chain = LineePage::Chain;

/// A marker's channel counts as full from here on.
constexpr int kFull = 251;
/// A picture with more is a painting, not a line, and would take minutes to put in order.
constexpr std::size_t kMostMarkers = 20000;
/// The most points that one move of the finger may cover.
constexpr int kLongestStride = 3;

/// Walks from the chain's end to the nearest of `remaining` again and again, and appends the points that lie
/// more than `spacing` from the last one appended.
void findNearPoint(Chain& chain, Chain remaining, float spacing) {
  Vec2 from = chain.back();
  while (!remaining.empty()) {
    const auto nearest = std::ranges::min_element(remaining, {}, [&](Vec2 p) { return distance(p, from); });
    from = *nearest;
    remaining.erase(nearest);
    if (distance(from, chain.back()) > spacing) chain.push_back(from);
  }
}

/// Doubles the points of `chain` and rounds its corners. Both ends stay.
Chain smoothed(const Chain& chain) {
  Chain dense{chain.front()};
  for (std::size_t i = 1; i < chain.size(); ++i) {
    dense.push_back((chain[i - 1] + chain[i]) / 2.f);
    dense.push_back(chain[i]);
  }
  Chain smooth{dense[0], dense[1]};
  // At 1.4, beyond the spline's own stretch, the point is a blend of its neighbours close to the third.
  for (std::size_t i = 0; i + 3 < dense.size(); ++i)
    smooth.push_back(cardinalSplineAt(dense[i], dense[i + 1], dense[i + 2], dense[i + 3], 0.5f, 1.4f));
  smooth.push_back(dense.back());
  return smooth;
}

}  // namespace

bool LineeSplineBasePage::nextStep() {
  for (const auto& ink : std::exchange(inks_, {})) ink->removeFromParent();
  clearPath();
  return LineePage::nextStep();
}

Chain LineeSplineBasePage::mapPoints(const Image& markers, const Sprite& trace) const {
  std::optional<Vec2> start, end;
  Chain inner;
  for (const auto& [point, color] : readMarkers(markers, trace, kFull)) {
    if (color.r >= kFull) {
      start = point;
    } else if (color.g >= kFull) {
      end = point;
    } else {
      inner.push_back(point);
    }
  }
  if (!start || !end || inner.size() > kMostMarkers) return {};
  Chain chain{*start};
  findNearPoint(chain, std::move(inner), 0.02f * getScreenSize().height);
  chain.push_back(*end);
  return chain;
}

void LineeSplineBasePage::beginPath() {
  progress_ = 0;
  for (Chain& chain : tratti_) {
    addPoint(chain.front());
    addPoint(chain.back());
    chain = smoothed(chain);
    inks_.push_back(addChild(create<DrawNode>()));
  }
  getSprPremio()->setScale(0);
  getSprPremio()->runAction(sequence(delay(1), scaleTo(0.5f, getSfondo()->getScale())));
}

int LineeSplineBasePage::pointUnder(Vec2 finger) const {
  const Chain& chain = tratti_.front();
  // Looking back only so far keeps a closed outline's end from being taken for its start.
  const int first = std::max(0, static_cast<int>(progress_ - 0.4f * chain.size()));
  const auto nearest = std::ranges::min_element(chain.begin() + first, chain.end(), {},
                                                [&](Vec2 point) { return distance(point, finger); });
  return distance(*nearest, finger) <= reach_ ? static_cast<int>(nearest - chain.begin()) : progress_;
}

void LineeSplineBasePage::followFinger(Vec2 finger) {
  const Chain& chain = tratti_.front();
  const int before = std::exchange(progress_, pointUnder(finger));
  if (std::abs(progress_ - before) > kLongestStride || distance(finger, chain[progress_]) > 3 * reach_)
    return endStroke();
  if (progress_ == before) return;
  DrawNode& ink = currentInk();
  ink.clear();
  for (int i = 0; i < progress_; ++i) ink.drawSegment(chain[i], chain[i + 1], lineWidth_ / 2, kInk);
  // At once: a finger that lifts on the end has traced the whole chain.
  if (progress_ == std::ssize(chain) - 1) finishChain();
}

void LineeSplineBasePage::finishChain() {
  removeFirstPoint();
  removeFirstPoint();
  tratti_.erase(tratti_.begin());
  progress_ = 0;
  playSound("attach.mp3");
  if (tratti_.empty()) {
    endStroke();
    return eventLevelEnded();
  }
  if (trattImages_.size() > 1 && trattImages_[0]->getFileName() != trattImages_[1]->getFileName()) {
    trattImages_.front()->removeFromParent();
    trattImages_.erase(trattImages_.begin());
    trattImages_.front()->setOpacity(255);
    endStroke();
  }
  showPoint(*points_[1]);
}

void LineeSplineBasePage::strokeEnded() {
  progress_ = 0;
  if (!tratti_.empty()) {
    showArrow();
    currentInk().clear();
  } else if (clearPaintAtEnd_) {
    for (const auto& ink : inks_) ink->clear();
  }
}

}  // namespace fennimo
