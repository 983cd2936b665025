#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

/// The vocabulary of animation. Times are seconds, angles clockwise degrees, opacities 0 to 255.
/// An undisturbed action ends exactly on its target.
namespace engine {

// Moves, jumps and splines apply increments: several at once add up, and `setPosition` shifts them.
ActionPtr moveTo(float seconds, Vec2 position);
ActionPtr moveBy(float seconds, Vec2 offset);
ActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps);
ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps);
/// Through `points` (in the parent's space), giving each stretch the same time.
ActionPtr cardinalSplineTo(float seconds, std::vector<Vec2> points, float tension);
ActionPtr catmullRomTo(float seconds, std::vector<Vec2> points);
/// The point at `t` on the stretch from `p1` (t = 0) to `p2` (t = 1) of a cardinal spline.
Vec2 cardinalSplineAt(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float tension, float t);

ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleTo(float seconds, float x, float y);
ActionPtr scaleBy(float seconds, float factor);
ActionPtr scaleBy(float seconds, float x, float y);
/// Turns the short way round.
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr rotateTo(float seconds, float degreesX, float degreesY);
ActionPtr rotateBy(float seconds, float degrees);
ActionPtr rotateBy(float seconds, float degreesX, float degreesY);
ActionPtr skewTo(float seconds, float degreesX, float degreesY);
ActionPtr skewBy(float seconds, float degreesX, float degreesY);
ActionPtr fadeTo(float seconds, int opacity);
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
ActionPtr tintTo(float seconds, Color color);
ActionPtr tintBy(float seconds, int red, int green, int blue);
/// Calls `apply` every frame with the progress, 0 to exactly 1.
ActionPtr tween(float seconds, std::function<void(Node&, float progress)> apply);

ActionPtr delay(float seconds);
ActionPtr place(Vec2 position);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();
ActionPtr call(std::function<void()> function);
/// Calls `function` with the node that runs the action.
ActionPtr callWithNode(std::function<void(Node&)> function);

/// One after the other; null steps are skipped. Steps that take no time belong together: when one of them
/// stops the sequence or removes the node, those right behind it still run.
ActionPtr sequence(std::vector<ActionPtr> steps);
/// All at once, for as long as the longest.
ActionPtr spawn(std::vector<ActionPtr> parts);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr repeatForever(ActionPtr action);

template <std::convertible_to<ActionPtr>... Actions>
std::vector<ActionPtr> actionList(Actions&&... actions) {
  std::vector<ActionPtr> list;
  list.reserve(sizeof...(actions));
  (list.push_back(std::forward<Actions>(actions)), ...);
  return list;
}
template <std::convertible_to<ActionPtr>... Steps>
ActionPtr sequence(Steps&&... steps) {
  return sequence(actionList(std::forward<Steps>(steps)...));
}
template <std::convertible_to<ActionPtr>... Parts>
ActionPtr spawn(Parts&&... parts) {
  return spawn(actionList(std::forward<Parts>(parts)...));
}

// Eases bend an action's time and keep its duration.
ActionPtr easeIn(ActionPtr action, float rate);   ///< t to the power `rate`.
ActionPtr easeOut(ActionPtr action, float rate);  ///< t to the power 1 / `rate`.
ActionPtr easeInOut(ActionPtr action, float rate);
ActionPtr sineIn(ActionPtr action);
ActionPtr sineOut(ActionPtr action);
ActionPtr sineInOut(ActionPtr action);
ActionPtr exponentialIn(ActionPtr action);
ActionPtr exponentialOut(ActionPtr action);
ActionPtr exponentialInOut(ActionPtr action);
ActionPtr backIn(ActionPtr action);
ActionPtr backOut(ActionPtr action);
ActionPtr backInOut(ActionPtr action);
ActionPtr bounceIn(ActionPtr action);
ActionPtr bounceOut(ActionPtr action);
ActionPtr bounceInOut(ActionPtr action);
/// `period` is one swing, as a fraction of the duration.
ActionPtr elasticIn(ActionPtr action, float period = 0.3f);
ActionPtr elasticOut(ActionPtr action, float period = 0.3f);
ActionPtr elasticInOut(ActionPtr action, float period = 0.3f);

}  // namespace engine
