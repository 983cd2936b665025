#pragma once

#include "pages/common/Numerals.h"
#include "templates/CounterPage.h"
#include "templates/WithMascot.h"

namespace fennimo {

/// The frame of the numbers world's counting games. Their props are children of the page, so that they can
/// follow a finger, but are laid out in the background's pixels and have its scale.
class NumbersPage : public WithMascot<CounterPage> {
 protected:
  /// Adds a picture to the page, at the background's scale and a point of the window. Never null.
  Sprite* addScenery(const std::string& file, Vec2 position, int z = 0, Vec2 anchor = {0.5f, 0.5f});
};

}  // namespace fennimo
