/*
 * Lets the finger join a chain dot by dot with straight lines. `followFinger` redraws the rubber
 * band, and at the next dot fixes a segment in `lines_` and drops the old start from both the
 * chain and `points_`. `finishChain` ends the stroke after each chain, and after the last one
 * shows the prize and reports the round.
 */
#include "templates/LineeRetteBasePage.h"

#include <map>

namespace fennimo {
namespace {

constexpr Color kRubberBand{255, 150, 0};

}  // namespace

bool LineeRetteBasePage::init() {
  addChild(rubberBand_, 2);
  addChild(lines_, 1);
  return LineePage::init();
}

LineePage::Chain LineeRetteBasePage::mapPoints(const Image& markers, const Sprite& trace) const {
  // The red value gives a point's place in the chain: pixels with reds 30, 10, 10, 20 come out as
  // 10, 20, 30, with the first pixel found standing for each.
  std::map<int, Vec2> firstOfEachRed;
  for (const Marker& marker : readMarkers(markers, trace, 255))
    firstOfEachRed.emplace(marker.color.r, marker.point);
  Chain chain;
  for (const auto& [red, point] : firstOfEachRed) chain.push_back(point);
  return chain;
}

void LineeRetteBasePage::beginPath() {
  clerPaint();
  for (const Chain& chain : tratti_) {
    for (Vec2 point : chain) addPoint(point);
  }
  getSprPremio()->setScale(getSfondo()->getScale());
  getSprPremio()->setOpacity(0);
}

void LineeRetteBasePage::followFinger(Vec2 finger) {
  Chain& chain = tratti_.front();
  rubberBand_->clear();
  rubberBand_->drawSegment(chain[0], finger, lineWidth_ / 2, kRubberBand);
  if (distance(finger, chain[1]) > reach_) return;

  lines_->drawSegment(chain[0], chain[1], lineWidth_ / 2, kInk);
  chain.erase(chain.begin());
  removeFirstPoint();
  const bool goesOn = chain.size() > 1;
  playSound("attach.mp3");
  eventPointAttached();
  goesOn ? showTarget() : finishChain();
}

void LineeRetteBasePage::finishChain() {
  tratti_.erase(tratti_.begin());
  removeFirstPoint();
  if (!tratti_.empty()) {
    // Must precede `endStroke`: `strokeEnded` compares the arrow's position with the chain's start
    // to decide whether to show it.
    aimArrow();
    return endStroke();
  }
  endStroke();
  getSprPremio()->setOpacity(255);
  if (clearPaintAtEnd_) clerPaint();
  eventLevelEnded();
}

void LineeRetteBasePage::strokeEnded() {
  rubberBand_->clear();
  if (tratti_.empty()) return;
  if (showArrowAnyPoint_ || getArrow()->getPosition() == tratti_.front().front()) showArrow();
}

void LineeRetteBasePage::clerPaint() {
  rubberBand_->clear();
  lines_->clear();
}

}  // namespace fennimo
