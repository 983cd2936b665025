#pragma once

#include <functional>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

class Scene;

/// How one scene gives way to the next. Both are on stage meanwhile, and neither hears input.
struct Transition {
  float seconds = 0;
  /// Sets both scenes as they are at `progress`, 0 to 1.
  std::function<void(Scene& leaving, Scene& arriving, float progress)> pose;
  /// A colour that covers the window more and more up to half time, then less and less.
  Color veil = kTransparent;
};

enum class Side { Left, Right, Bottom, Top };

/// The old scene fades into `color`, the new one out of it.
Transition fadeTransition(float seconds, Color color);
/// The new scene pushes the old one out, coming from `side`.
Transition slideInTransition(float seconds, Side from);
/// The window turns over like a card, about a slanted axis; `over` (left or right) is the edge that lifts.
Transition flipAngularTransition(float seconds, Side over = Side::Right);
/// The old scene spins away to a point and the new one spins out of it.
Transition rotoZoomTransition(float seconds);

}  // namespace engine
