/*
 * Draws each stored segment as one textured grid, using a disc picture that all segments share.
 * The halves of the disc become the round ends, and its middle column is stretched between them.
 */
#include "engine/scene/DrawNode.h"

#include "engine/base/Immortal.h"
#include "engine/render/Grid.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

/// A white disc with a soft rim. A segment is this, cut down the middle and pulled apart, so its edges are
/// smooth without multisampling.
struct Disc {
  static constexpr int kSide = 32;
  static constexpr float kRadius = 14;

  Disc() {
    Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        // Coverage fades across one pixel at the rim: a pixel centre 14 from the middle gets 0.5,
        // so about half alpha.
        const float inside = kRadius + 0.5f - distance(Vec2(x + 0.5f, y + 0.5f), image.size().middle());
        image.at(x, y) = {255, 255, 255, static_cast<int>(255 * inside)};
      }
    }
    texture = create<Texture>(std::move(image));
  }

  RefPtr<Texture> texture;
};

}  // namespace

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color color) {
  segments_.push_back({from, to, radius, color});
}

void DrawNode::draw(Renderer& renderer, const Affine& toWorld) {
  const int opacity = displayedTint().a;
  for (const auto& [from, to, radius, color] : segments_) {
    const float span = distance(from, to);
    // A segment of no length has no direction; any unit vector will do, and it comes out as a dot.
    const Vec2 along = span > 0 ? (to - from) / span : Vec2(1, 0);
    // The picture is wider than its disc, so the grid grows to match: a radius of 7 gives a reach
    // of 8.
    const float reach = radius * Disc::kSide / (2 * Disc::kRadius);
    const std::array<GridLine, 4> columns{{{-reach, 0}, {0, 0.5f}, {span, 0.5f}, {span + reach, 1}}};
    const std::array<GridLine, 2> rows{{{-reach, 1}, {reach, 0}}};
    drawGrid(renderer, *immortal<Disc>().texture, columns, rows,
             toWorld * Affine{along, {-along.y, along.x}, from},
             {color.r, color.g, color.b, color.a * opacity / 255});
  }
}

}  // namespace engine
