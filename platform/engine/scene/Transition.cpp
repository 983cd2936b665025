#include "engine/scene/Transition.h"

#include <cmath>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// A transition that shows the old scene for the first half of its time and the new one for the second.
/// `turn` poses whichever shows: `away` runs from 0 to 1 for the old scene, then from -1 to 0 for the new.
Transition inTurns(float seconds, std::function<void(Scene&, float away)> turn) {
  return {seconds, [turn](Scene& leaving, Scene& arriving, float progress) {
            const bool secondHalf = progress >= 0.5f;
            leaving.setVisible(!secondHalf);
            arriving.setVisible(secondHalf);
            turn(secondHalf ? arriving : leaving, secondHalf ? 2 * progress - 2 : 2 * progress);
          }};
}

}  // namespace

Transition fadeTransition(float seconds, Color color) {
  Transition fade = inTurns(seconds, [](Scene&, float) {});
  fade.veil = color;
  return fade;
}

Transition slideInTransition(float seconds, Side from) {
  static constexpr Vec2 kDirections[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  return {seconds, [from](Scene& leaving, Scene& arriving, float progress) {
            const Vec2 start = arriving.getContentSize().at(kDirections[static_cast<int>(from)]);
            const float eased = std::sqrt(progress);
            leaving.setPosition(-start * eased);
            arriving.setPosition(start * (1 - eased));
          }};
}

Transition flipAngularTransition(float seconds, Side over) {
  return inTurns(seconds, [over](Scene& scene, float away) {
    scene.setScaleX(std::cos(toRadians(90 * away)));
    scene.setRotation((over == Side::Left ? -45 : 45) * away);
  });
}

Transition rotoZoomTransition(float seconds) {
  return inTurns(seconds, [](Scene& scene, float away) {
    scene.setScale(1 - std::abs(away));
    scene.setRotation(720 * std::abs(away));
  });
}

}  // namespace engine
