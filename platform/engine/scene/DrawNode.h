#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Keeps thick lines until it is cleared.
class DrawNode : public Node {
 public:
  /// Adds a line with round ends that reaches `radius` pixels to either side.
  void drawSegment(Vec2 from, Vec2 to, float radius, Color color);
  void clear() { segments_.clear(); }
  int segmentCount() const { return static_cast<int>(segments_.size()); }

  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  struct Segment {
    Vec2 from;
    Vec2 to;
    float radius;
    Color color;
  };
  std::vector<Segment> segments_;
};

}  // namespace engine
