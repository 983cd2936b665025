#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace skeleton {

/// How a value travels from one key to the next.
struct Curve {
  enum class Kind { Linear, Stepped, Bezier };

  Kind kind = Kind::Linear;
  /// The inner control points of a Bezier curve from (0, 0) to (1, 1); x is time.
  engine::Vec2 first;
  engine::Vec2 second;

  /// How far the value has come when `time`, 0 to 1, has gone by. It may overshoot.
  float progressAt(float time) const;
};

template <class Value>
struct Key {
  float time = 0;  ///< Seconds.
  Value value{};
  Curve curve;  ///< Towards the next key.
};

/// The keys, in order of time, of one property of one bone or slot.
template <class Value>
struct Timeline {
  int target = 0;
  std::vector<Key<Value>> keys;
};

struct Event {
  float time = 0;  ///< Seconds.
  std::string name;
};

struct Animation {
  std::string name;
  float duration = 0;                          ///< Seconds; the time of the last key or event.
  std::vector<Timeline<float>> rotations;      ///< Anticlockwise degrees, added to a bone's rest angle.
  std::vector<Timeline<engine::Vec2>> moves;   ///< Added to a bone's rest position.
  std::vector<Timeline<engine::Vec2>> scales;  ///< Factors on a bone's rest scale.
  std::vector<Timeline<engine::Color>> tints;  ///< In place of a slot's tint.
  std::vector<Timeline<int>> switches;         ///< In place of a slot's peg.
  std::vector<Event> events;                   ///< In order of time.
};

}  // namespace skeleton
