// The actions that change a node: place, shape and colour.

#include <algorithm>
#include <cmath>
#include <glm/vec3.hpp>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// An action that depends only on its progress: 0 at the start, exactly 1 at the end.
class Progressive : public Action {
 public:
  using Action::Action;

  // Progress is not held between 0 and 1, so an ease's overshoot reaches `apply`. An action
  // without duration is at its end at once, which also avoids dividing by zero.
  void seek(const Performance& on, double seconds) final {
    apply(on.node, duration() > 0 ? static_cast<float>(seconds / duration()) : 1.f);
  }
  void finish(const Performance& on) final { apply(on.node, 1.f); }

 private:
  virtual void apply(Node& node, float progress) = 0;
};

// Adding the difference can round off, so the end gives `to` itself.
template <class Value>
Value blend(Value from, Value to, float progress) {
  return progress == 1 ? to : from + (to - from) * progress;
}

/// Leads a node along a route while keeping whatever else moves it meanwhile.
class Travel : public Progressive {
 public:
  /// The place at `progress` for a node that set out from `start`.
  using Route = std::function<Vec2(Vec2 start, float progress)>;
  using Reverse = std::function<ActionPtr()>;

  Travel(float seconds, Route route, Reverse reverse = {})
      : Progressive(seconds), route_(std::move(route)), reverse_(std::move(reverse)) {}

  void start(const Performance& on) override {
    start_ = written_ = on.node.getPosition();
    drift_ = {};
  }
  ActionPtr reversed() const override { return reverse_ ? reverse_() : nullptr; }

 private:
  // Whatever the position has changed by since the last write was done by something else, and is
  // kept as drift. Say a move from 0 by 100 wrote 50 and another action then added 7: the node
  // stands at 57, the drift becomes 7, and at progress 0.6 this writes 67. Two travels on one node
  // see each other's moves this way, so both take full effect.
  void apply(Node& node, float progress) override {
    drift_ += node.getPosition() - written_;
    written_ = route_(start_, progress) + drift_;
    node.setPosition(written_);
  }

  Route route_;
  Reverse reverse_;
  Vec2 start_, written_, drift_;
};

// Each jump is a parabola that peaks at `height` halfway. With 2 jumps, progress 0.25 gives phase
// 0.5 and the full height, while progress 1 gives phase 0 and so no height. With 0 jumps the phase
// stays 0.
Vec2 hop(float height, int jumps, float progress) {
  const float phase = std::fmod(progress * jumps, 1.f);
  return {0, 4 * height * phase * (1 - phase)};
}

/// Up to three numbers of a node that change together.
using Value = glm::vec3;
// `Change` keeps a reference to one of these, so they must outlive the actions, as the constants
// below do.
struct Property {
  Value (*get)(const Node&);
  void (*set)(Node&, Value);
};

// Rounds to the nearest; a bare cast would cut 127.6 down to 127.
int channel(float value) { return static_cast<int>(std::lround(value)); }

constexpr Property kScale{[](const Node& node) { return Value(node.getScaleX(), node.getScaleY(), 0); },
                          [](Node& node, Value v) { node.setScale(v.x, v.y); }};
constexpr Property kRotation{[](const Node& node) { return Value(node.getRotations(), 0); },
                             [](Node& node, Value v) {
                               node.setRotations({v.x, v.y});
                             }};
constexpr Property kSkew{[](const Node& node) { return Value(node.getSkew(), 0); },
                         [](Node& node, Value v) {
                           node.setSkew({v.x, v.y});
                         }};
constexpr Property kOpacity{[](const Node& node) { return Value(node.getOpacity(), 0, 0); },
                            [](Node& node, Value v) { node.setOpacity(channel(v.x)); }};
constexpr Property kColor{
    [](const Node& node) { return Value(node.getColor().r, node.getColor().g, node.getColor().b); },
    [](Node& node, Value v) {
      node.setColor({channel(v.x), channel(v.y), channel(v.z)});
    }};

/// Takes a property from where it stands to a goal.
class Change : public Progressive {
 public:
  /// Gives the goal for the value found at the start, which it may replace by an equivalent one.
  using Goal = std::function<Value(Value& from)>;

  Change(float seconds, const Property& property, Goal goal, Travel::Reverse reverse = {})
      : Progressive(seconds), property_(property), goal_(std::move(goal)), reverse_(std::move(reverse)) {}

  // The goal is worked out here and not on creation, so a relative change sets out from the node's
  // present value, afresh in each round of a repeat. `from_` is read first because the goal may
  // use and restate it.
  void start(const Performance& on) override {
    from_ = property_.get(on.node);
    to_ = goal_(from_);
  }
  ActionPtr reversed() const override { return reverse_ ? reverse_() : nullptr; }

 private:
  // Writes the value outright: unlike `Travel`, it overrides what others did to the property since
  // its last write.
  void apply(Node& node, float progress) override { property_.set(node, blend(from_, to_, progress)); }

  const Property& property_;
  Goal goal_;
  Travel::Reverse reverse_;
  Value from_, to_;
};

ActionPtr changeTo(float seconds, const Property& property, Value goal, Travel::Reverse reverse = {}) {
  return std::make_unique<Change>(
      seconds, property, [goal](Value&) { return goal; }, std::move(reverse));
}

ActionPtr changeBy(float seconds, const Property& property, Value step) {
  return std::make_unique<Change>(
      seconds, property, [step](Value& from) { return from + step; },
      [seconds, &property, step] { return changeBy(seconds, property, -step); });
}

/// Changes an angle to `goal` by at most half a turn, restating the start so that the goal stays exact.
ActionPtr turnTo(float seconds, const Property& property, Value goal) {
  return std::make_unique<Change>(seconds, property, [goal](Value& from) {
    for (int axis = 0; axis < 2; ++axis) {
      // Drops whole turns and keeps the sign, which leaves a value between -360 and 360.
      from[axis] = std::fmod(from[axis], 360.f);
      const float turn = goal[axis] - from[axis];
      // From 350 to 10 the turn is -340, so the start becomes -10 and the node turns 20 forwards.
      // From 10 to 350 the start becomes 370, and the node turns 20 back.
      from[axis] += turn > 180 ? 360 : turn < -180 ? -360 : 0;
    }
    return goal;
  });
}

class Tween : public Progressive {
 public:
  Tween(float seconds, std::function<void(Node&, float)> apply)
      : Progressive(seconds), apply_(std::move(apply)) {}

 private:
  void apply(Node& node, float progress) override { apply_(node, progress); }

  std::function<void(Node&, float)> apply_;
};

}  // namespace

ActionPtr moveTo(float seconds, Vec2 position) {
  return std::make_unique<Travel>(seconds, [=](Vec2 start, float t) { return blend(start, position, t); });
}

// Without jumps or height the hop is zero, which leaves the straight line.
ActionPtr moveBy(float seconds, Vec2 offset) { return jumpBy(seconds, offset, 0, 0); }

ActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps) {
  return std::make_unique<Travel>(
      seconds, [=](Vec2 start, float t) { return blend(start, position, t) + hop(height, jumps, t); });
}

// A hop looks the same played backwards, so negating the offset is enough to retrace the path.
ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps) {
  return std::make_unique<Travel>(
      seconds, [=](Vec2 start, float t) { return start + offset * t + hop(height, jumps, t); },
      [=] { return jumpBy(seconds, -offset, height, jumps); });
}

Vec2 cardinalSplineAt(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float tension, float t) {
  // A Hermite curve whose tangents are the chords between each point's neighbours.
  const float slack = (1 - tension) / 2, t2 = t * t, t3 = t2 * t;
  // The weights give `p1` at 0 and `p2` at 1. A tension of 1 makes the slack 0, and the stretches
  // straight.
  return p1 * (2 * t3 - 3 * t2 + 1) + p2 * (3 * t2 - 2 * t3) + (p2 - p0) * (slack * (t3 - 2 * t2 + t)) +
         (p3 - p1) * (slack * (t3 - t2));
}

ActionPtr cardinalSplineTo(float seconds, std::vector<Vec2> points, float tension) {
  // The route below needs at least one point to index; without one, only the time is spent.
  if (points.empty()) return delay(seconds);
  const auto reverse = [=] { return cardinalSplineTo(seconds, {points.rbegin(), points.rend()}, tension); };
  // The start is ignored: the curve begins at the first point, wherever the node stands.
  const auto route = [=](Vec2, float t) {
    const int last = static_cast<int>(points.size()) - 1;
    // With 4 points `last` is 3, so t = 0.5 gives 1.5: halfway along stretch 1. At t = 1 the
    // stretch is 3 and the points after it clamp to the last one, so the result is that point.
    const int stretch = std::clamp(static_cast<int>(t * last), 0, last);
    const auto at = [&](int offset) { return points[std::clamp(stretch + offset, 0, last)]; };
    return cardinalSplineAt(at(-1), at(0), at(1), at(2), tension, t * last - stretch);
  };
  return std::make_unique<Travel>(seconds, route, reverse);
}

ActionPtr catmullRomTo(float seconds, std::vector<Vec2> points) {
  return cardinalSplineTo(seconds, std::move(points), 0.5f);
}

ActionPtr scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }
ActionPtr scaleTo(float seconds, float x, float y) { return changeTo(seconds, kScale, {x, y, 0}); }
ActionPtr scaleBy(float seconds, float factor) { return scaleBy(seconds, factor, factor); }
// Multiplies the scale found at the start, so two runs by 2 give four times the scale; the reverse
// divides by the same factors.
ActionPtr scaleBy(float seconds, float x, float y) {
  return std::make_unique<Change>(
      seconds, kScale, [=](Value& from) { return from * Value(x, y, 0); },
      [=] { return scaleBy(seconds, 1 / x, 1 / y); });
}

ActionPtr rotateTo(float seconds, float degrees) { return rotateTo(seconds, degrees, degrees); }
ActionPtr rotateTo(float seconds, float x, float y) { return turnTo(seconds, kRotation, {x, y, 0}); }
ActionPtr rotateBy(float seconds, float degrees) { return rotateBy(seconds, degrees, degrees); }
ActionPtr rotateBy(float seconds, float x, float y) { return changeBy(seconds, kRotation, {x, y, 0}); }
ActionPtr skewTo(float seconds, float x, float y) { return turnTo(seconds, kSkew, {x, y, 0}); }
ActionPtr skewBy(float seconds, float x, float y) { return changeBy(seconds, kSkew, {x, y, 0}); }

ActionPtr fadeTo(float seconds, int opacity) { return changeTo(seconds, kOpacity, Value(opacity, 0, 0)); }
// Goes from the present opacity, not from 0. The two fades name each other as reverse without
// endless recursion, because the lambdas run only when `reversed` is called.
ActionPtr fadeIn(float seconds) {
  return changeTo(seconds, kOpacity, {255, 0, 0}, [=] { return fadeOut(seconds); });
}
ActionPtr fadeOut(float seconds) {
  return changeTo(seconds, kOpacity, {0, 0, 0}, [=] { return fadeIn(seconds); });
}
ActionPtr tintTo(float seconds, Color color) {
  return changeTo(seconds, kColor, Value(color.r, color.g, color.b));
}
ActionPtr tintBy(float seconds, int red, int green, int blue) {
  return changeBy(seconds, kColor, Value(red, green, blue));
}

ActionPtr tween(float seconds, std::function<void(Node&, float)> apply) {
  return std::make_unique<Tween>(seconds, std::move(apply));
}

}  // namespace engine
