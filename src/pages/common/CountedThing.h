#pragma once

#include "PLOVA/Prelude.h"
#include "engine/scene/Sprite.h"

namespace fennimo {

/// One of the things that a `CountingGroup` holds, such as an egg of a nest: a picture that hops now and then
/// and flies off when its group is found.
class CountedThing : public Sprite {
 public:
  using Sprite::Sprite;

  /// One hop on the spot (`hopOnTheSpot`).
  virtual void runAnimJump();
  /// Stops what it does, then flies off towards the top right of its parent (`scatterPoint` with 1 and 9)
  /// while it fades out, in 0.9 s. It stays in the tree, unseen.
  virtual void runAnimEscape();
  /// What it does when its idle timer comes round, such as a blink. Nothing, here.
  virtual void runAnimEyes() {}

 protected:
  static constexpr float kEscapeSeconds = 0.9f;
};

/// A hop that ends where `node` stands now: 0.8 s, as high as its bounding box, once.
ActionPtr hopOnTheSpot(const Node& node);

/// A point of the parent's space that scatters a thing `width` wide: on each axis `near` + `far` × u widths,
/// with u a fresh random share from 0 to 1 for each.
Vec2 scatterPoint(float width, float near, float far);

}  // namespace fennimo
