#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// A picture as it lies in a texture, perhaps one of many on a sheet. All lengths are pixels.
struct SpriteFrame {
  RefPtr<Texture> texture;
  Rect region;           ///< Its top-left corner, from the texture's, and its size when upright.
  bool rotated = false;  ///< It lies on the sheet turned a quarter clockwise.
  Size size;             ///< Of the picture before its empty margins were trimmed off.
  Vec2 offset;           ///< From the middle of the whole picture to that of the region, y up.

  /// All of `texture`; an empty frame for null.
  static SpriteFrame whole(RefPtr<Texture> texture);
};

}  // namespace engine
