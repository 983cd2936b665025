/*
 * Pulses nodes by a tagged, endless scale action, and builds a hint arrow on top of it. The
 * arrow's scale doubles as its visibility.
 */
#include "core/effects/PulsingArrow.h"

#include <cmath>

#include "core/Layout.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

namespace fennimo {
namespace {

constexpr int kPulseTag = 1;

}  // namespace

void pulse(Node& node, float seconds, float scale, float swell) {
  // Two pulses at once would fight over the scale.
  node.stopAllActionsByTag(kPulseTag);
  node.runAction(repeatForever(sequence(scaleTo(seconds, swell * scale), scaleTo(seconds, scale))),
                 kPulseTag);
}

void stopPulse(Node& node, float scale) {
  node.stopAllActionsByTag(kPulseTag);
  node.setScale(scale);
}

void PulsingArrow::add(Node& parent, const std::string& file, int z) {
  sprite_ = addSprite(parent, file, {}, z, {0.5f, 0});
  const float height = sprite_->getContentSize().height;
  // With a screen 1000 high and a picture 300 high, this gives 0.15 × 1000 / 300 = 0.5.
  if (height > 0) scale_ = 0.15f * winSize().height / height;
  hide();
}

void PulsingArrow::aim(Vec2 from, Vec2 to) {
  const Vec2 way = to - from;
  // Clockwise from straight up.
  const float degrees = toDegrees(std::atan2(way.x, way.y));
  sprite_->setPosition(from);
  sprite_->setRotation(degrees < 0 ? degrees + 360 : degrees);
}

void PulsingArrow::show() { pulse(*sprite_, 0.6f, scale_, 1.3f); }

void PulsingArrow::hide() { stopPulse(*sprite_, 0); }

}  // namespace fennimo
