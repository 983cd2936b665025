#pragma once

#include <string>

#include "PLOVA/Prelude.h"
#include "engine/scene/Sprite.h"

namespace fennimo {

/// Swells `node` from `scale` to `swell` times it and back, `seconds` each way, until `stopPulse`.
void pulse(Node& node, float seconds, float scale, float swell);
/// Stops only the pulse, so that a fade or a move goes on, and leaves `node` at `scale`.
void stopPulse(Node& node, float scale);

/// The hint arrow that shows a child where to draw: its foot on one point, aimed at another, 15 % of the
/// screen's height tall, swelling by 30 % and back every 1.2 s while it shows. Hidden, it has scale 0.
class PulsingArrow {
 public:
  /// Adds the arrow's picture to `parent`, hidden.
  void add(Node& parent, const std::string& file, int z);

  /// Lays the foot on `from` and turns the tip towards `to`.
  void aim(Vec2 from, Vec2 to);
  /// Starts the pulse where the arrow stands.
  void show();
  void show(Vec2 from, Vec2 to) {
    aim(from, to);
    show();
  }
  void hide();

  /// Never null.
  Sprite* getSprite() const { return sprite_; }
  /// The arrow's scale while it shows at rest.
  float getScale() const { return scale_; }
  bool isShown() const { return sprite_->getScale() > 0; }

 private:
  RefPtr<Sprite> sprite_ = create<Sprite>();
  float scale_ = 1;
};

}  // namespace fennimo
