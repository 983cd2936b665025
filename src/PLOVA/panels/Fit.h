#pragma once

#include "PLOVA/Prelude.h"

/// Scales a picture to a size in its parent's space. A node without content is left alone.
namespace fennimo {

inline void fitWidth(Node& node, float width) {
  if (const float own = node.getContentSize().width; own > 0) node.setScale(width / own);
}

inline void fitHeight(Node& node, float height) {
  if (const float own = node.getContentSize().height; own > 0) node.setScale(height / own);
}

/// Stretches `node` over `area`.
inline void fillArea(Node& node, const Rect& area) {
  const Size own = node.getContentSize();
  if (own.isEmpty()) return;
  node.setAnchorPoint({0, 0});
  node.setPosition(area.origin);
  node.setScale(area.size.width / own.width, area.size.height / own.height);
}

}  // namespace fennimo
