/*
 * Loads the umbrella and the drops from a physics scene and steps its world in fixed slices of
 * 1/60 s, whatever the frame rate. Sprites are drawn between the last two states of their bodies,
 * which keeps motion smooth when frames and steps do not coincide.
 */
#include "templates/PioggiaRUBENode.h"

#include <box2d/b2_body.h>

#include <cmath>
#include <glm/common.hpp>

#include "engine/scene/Director.h"
#include "rube/Scene.h"

namespace fennimo {
namespace {

constexpr float kStepSeconds = 1 / 60.f;
constexpr float kLongestFrameSeconds = 0.25f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// In world units. Unsound data can ask for a place that the physics would choke on.
constexpr float kFarthest = 1e4f;

Vec2 positionOf(const b2Body& body) { return {body.GetPosition().x, body.GetPosition().y}; }

}  // namespace

void PioggiaRUBENode::afterLoadProcessing(const rube::Scene& scene) {
  SceneNode::afterLoadProcessing(scene);
  corpoOmbrello_ = scene.getBodyByName(config_.rube_body_ombrello);
  spriteOmbrello_ = getSpriteWithImageName(config_.rube_image_ombrello);
  for (int i = 0; i < modelPackConfigPioggia::kDrops; ++i) {
    b2Body* body = scene.getBodyByName(config_.rube_body_goccia[i]);
    Sprite* sprite = getSpriteWithImageName(config_.rube_image_goccia[i]);
    // A drop needs both its body and its sprite; an incomplete pair is left out. Even indices are
    // worth 1 point and odd ones 0.
    if (body && sprite) personaggi_.emplace_back(*body, *sprite, i % 2 == 0 ? 1 : 0);
  }
  for (const ImageInfo& image : getImageInfos()) {
    if (image.body)
      followers_.push_back({image.sprite, image.body, positionOf(*image.body), image.body->GetAngle()});
  }
  scheduleUpdate();
}

void PioggiaRUBENode::update(float seconds) {
  // The cap limits a frame to about 15 steps, so a long pause does not set off a burst of
  // simulation.
  accumulator_ += std::min(seconds, kLongestFrameSeconds);
  for (; accumulator_ >= kStepSeconds; accumulator_ -= kStepSeconds) {
    for (Follower& follower : followers_) {
      // Recorded before every step, so after the loop it holds the state just before the last one.
      follower.position = positionOf(*follower.body);
      follower.angle = follower.body->GetAngle();
    }
    getWorld()->Step(kStepSeconds, kVelocityIterations, kPositionIterations);
  }

  // The share of a step still to be simulated. A frame of 0.04 s from an empty accumulator makes
  // two steps and leaves 0.0067 s, an alpha of 0.4.
  const float alpha = accumulator_ / kStepSeconds;
  for (const Follower& follower : followers_) {
    follower.sprite->setPosition(glm::mix(follower.position, positionOf(*follower.body), alpha));
    follower.sprite->setRotation(-toDegrees(std::lerp(follower.angle, follower.body->GetAngle(), alpha)));
  }
}

Vec2 PioggiaRUBENode::rubePoint(Vec2 screen) const {
  return screenToWorld({screen.x, winSize().height - screen.y});
}

Vec2 PioggiaRUBENode::getPositionCorpo(const b2Body* corpo) const {
  // The base class measures screen points from the top, hence the flip here and in `rubePoint`.
  const Vec2 fromTop = worldToScreen(positionOf(*corpo));
  return {fromTop.x, winSize().height - fromTop.y};
}

void PioggiaRUBENode::setPositionCorpo(b2Body* corpo, Vec2 screen) {
  const Vec2 point = rubePoint(screen);
  // A NaN fails this comparison too, and the body then stays where it was.
  if (length(point) < kFarthest) corpo->SetTransform({point.x, point.y}, 0);
}

}  // namespace fennimo
