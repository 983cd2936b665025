#pragma once

#include "PLOVA/Prelude.h"
#include "engine/scene/Sprite.h"

class b2Body;

namespace fennimo {

/// One of the things that fall: a body ("corpo") and its sprite, both of the physics scene. It goes round and
/// round: free, reserved, falling, and free again once it has reached the ground.
class PersonaggioRube {
 public:
  /// It starts out free.
  PersonaggioRube(b2Body& corpo, Sprite& sprite, int puntiEnergia);

  b2Body* getCorpo() const { return corpo_; }
  Sprite* getSprite() const { return sprite_; }
  /// "Energy points": 1 for the first kind of drop, 0 for the second.
  int getPuntiEnergia() const { return puntiEnergia_; }
  /// Whether the umbrella has caught it during this fall.
  bool getSaved() const { return saved_; }
  void setSaved(bool saved) { saved_ = saved; }

  bool isFree() const { return free_; }
  bool isFalling() const;

  void reserve() { free_ = false; }
  /// Undoes what the last fall did to it: it is still, of its first size, unsaved and solid.
  void reset();
  /// Lets it go, turning one way or the other.
  void fall();
  /// From now until the next `reset` it passes through everything. Safe during a step of the world.
  void fallThrough();
  /// Takes it out of the world and out of sight, and frees it.
  void putAway();

 private:
  void setCategory(int bits);

  b2Body* corpo_;
  RefPtr<Sprite> sprite_;
  Vec2 startScale_;
  int puntiEnergia_;
  bool saved_ = false;
  bool free_ = true;
};

}  // namespace fennimo
