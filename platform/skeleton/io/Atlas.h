#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "skeleton/io/Parsed.h"

namespace skeleton {

/// Says where a skeleton's pictures lie on its textures, the pages. All measures are pixels.
struct Atlas {
  struct Page {
    std::string file;
    engine::Vec2 size;
  };

  /// A picture, which may have been trimmed of its clear margins and turned to fit.
  struct Region {
    std::string name;
    int page = 0;
    engine::Vec2 corner;        ///< Top-left, from the page's top-left.
    bool turned = false;        ///< A quarter anticlockwise.
    engine::Vec2 size;          ///< Trimmed, but not turned.
    engine::Vec2 originalSize;  ///< Before trimming.
    engine::Vec2 offset;        ///< What trimming took from the left and the bottom.
  };

  static Parsed<Atlas> parse(std::string_view text);

  /// Turns fractions of the untrimmed picture into fractions of its page, both from the top-left corner.
  engine::Vec2 onPage(const Region& region, engine::Vec2 fraction) const;

  std::vector<Page> pages;
  std::vector<Region> regions;
};

}  // namespace skeleton
