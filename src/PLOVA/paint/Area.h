#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "PLOVA/Prelude.h"
#include "engine/render/Image.h"

namespace fennimo {

/// A place in an image: its column, and its row from the top.
struct Pixel {
  int x = 0;
  int y = 0;

  auto operator<=>(const Pixel&) const = default;
};

/// Pixels side by side in row `y`, from column `left` to just before `right`.
struct Run {
  int y;
  int left;
  int right;

  /// These pixels of `image`.
  auto in(auto& image) const {
    return image.pixels().subspan(static_cast<std::size_t>(y) * image.width() + left, right - left);
  }
};

/// A connected part of an image.
using Area = std::vector<Run>;

/// The first and the last column and row of an area.
struct Bounds {
  Pixel first;
  Pixel last;
};

/// `area` must not be empty.
Bounds boundsOf(const Area& area);

/// Whether a colour is dark enough for an outline, whatever its alpha.
inline bool isBorderColor(Color color) { return color.r < 11 && color.g < 11 && color.b < 11; }

/// Whether two colours are the same but for their alpha.
inline bool compareUsingColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

/// The one flood fill: all that can be reached from `seed`, by steps up, down, left and right, through pixels
/// whose colour `isOpen`. It stays out of the first `margin` rows and columns.
template <class IsOpen>
Area findArea(const Image& image, Pixel seed, int margin, IsOpen isOpen) {
  if (seed.x < margin || seed.y < margin || !image.contains(seed.x, seed.y)) return {};
  const int width = image.width();
  Area area;
  std::vector<std::vector<Run>> found(image.height());
  // Stretches of a row that touch the area and have not been looked at.
  std::vector<Run> stack{{seed.y, seed.x, seed.x + 1}};
  while (!stack.empty()) {
    const auto [y, from, to] = stack.back();
    stack.pop_back();
    const Color* row = Run{y, 0, width}.in(image).data();
    for (int x = from; x < to; ++x) {
      if (!isOpen(row[x])) continue;
      const auto known = std::ranges::upper_bound(found[y], x, {}, &Run::right);
      if (known != found[y].end() && known->left <= x) {
        x = known->right;
        continue;
      }
      int left = x;
      while (left > margin && isOpen(row[left - 1])) --left;
      while (x < width && isOpen(row[x])) ++x;
      area.push_back(*found[y].insert(known, {y, left, x}));
      if (y > margin) stack.push_back({y - 1, left, x});
      if (y + 1 < image.height()) stack.push_back({y + 1, left, x});
    }
  }
  return area;
}

}  // namespace fennimo
