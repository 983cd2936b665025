#pragma once

#include <string>

#include "pages/common/CountedThing.h"

namespace fennimo {

/// One bug of a swarm that the bat ("pipistrello") hunts: a body with eyes that blink and wings that flap
/// while it hops. Each overlay lies exactly over the body.
class PipistrelloBug : public CountedThing {
 public:
  /// The four colours of the bugs' bodies.
  enum BugColor { kColor1, kColor2, kColor3, kColor4 };

  explicit PipistrelloBug(BugColor color) : color_(color) {}
  /// Never fails: without its pictures the bug is empty.
  bool init() override;

  /// A hop on the spot, flapping its wings four times.
  void runAnimJump() override;
  /// Flies off like any counted thing, its eyes and wings fading with it.
  void runAnimEscape() override;
  /// Blinks once or twice.
  void runAnimEyes() override;

  /// "games_pipis_bug_1.png" to "games_pipis_bug_4.png"; the first for a colour out of range.
  static std::string pictureOf(BugColor color);

 private:
  BugColor color_;
  RefPtr<Sprite> eyesOpen_, eyesClosed_, wings_, wingsOther_;
};

}  // namespace fennimo
