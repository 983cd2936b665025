#pragma once

#include <string>

#include "PLOVA/Prelude.h"
#include "engine/scene/Sprite.h"

/// What a gun, or a hand, shoots at a target: a shot that flies there and vanishes, and the splash it makes.
namespace fennimo {

struct Shot {
  std::string picture;
  /// Where it leaves the gun, from the gun's position, in its bounding box's widths and heights.
  Vec2 muzzle{0.65f, -0.05f};
  float delay = 0;       ///< Before it shows.
  float seconds = 0.1f;  ///< Of the flight.
  /// How long it takes to grow to its scale, while it flies; 0 shows it whole at once.
  float growSeconds = 0;
  int z = 5;
};

/// Shoots `shot` from `gun` at `target`, a point of the gun's parent, beside the gun. Gives the shot, at
/// `scale`, which fades away within 0.1 s on arrival and is removed.
Sprite* shootAt(Node& gun, const Shot& shot, Vec2 target, float scale);

/// A splash that flashes on `parent` at `at` after `delay`: in within 0.1 s, out within 0.2 s, then gone.
Sprite* splashAt(Node& parent, const std::string& picture, Vec2 at, float delay, int z = 3);

}  // namespace fennimo
