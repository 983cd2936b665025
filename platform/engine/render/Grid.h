#pragma once

#include <array>

#include "engine/render/Renderer.h"

namespace engine {

/// A line of a grid: where it lies, and which line of the texture (0 to 1, from the left or the top) it
/// shows.
struct GridLine {
  float position;
  float uv;
};

/// Draws a texture cut into cells that are stretched each on its own.
template <std::size_t kColumnLines, std::size_t kRowLines>
void drawGrid(Renderer& renderer, Texture& texture, const std::array<GridLine, kColumnLines>& columns,
              const std::array<GridLine, kRowLines>& rows, const Affine& toWorld, Color tint) {
  std::array<Vertex, kColumnLines * kRowLines> vertices;
  std::array<std::uint16_t, (kColumnLines - 1) * (kRowLines - 1) * 6> indices;
  auto next = indices.begin();
  for (std::size_t y = 0, i = 0; y < kRowLines; ++y) {
    for (std::size_t x = 0; x < kColumnLines; ++x, ++i) {
      vertices[i] = {{columns[x].position, rows[y].position}, {columns[x].uv, rows[y].uv}};
      if (x == 0 || y == 0) continue;
      const std::size_t below = i - kColumnLines;
      for (const std::size_t corner : {below - 1, below, i, below - 1, i, i - 1}) *next++ = corner;
    }
  }
  renderer.drawTriangles(&texture, vertices, indices, toWorld, tint);
}

}  // namespace engine
