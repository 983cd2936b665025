#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// One finger, or the mouse with its button down. Places are window pixels from the bottom-left corner.
struct Touch {
  int id = -1;  ///< The smallest number that no other finger holds, from 0.
  Vec2 location;
  Vec2 previousLocation;
  Vec2 startLocation;

  Vec2 delta() const { return location - previousLocation; }
};

/// How a node takes part in touch dispatch.
struct TouchOptions {
  bool swallow = true;  ///< Nodes further back never see a touch that this one claims.
  int priority = 0;     ///< Lower numbers are asked first; among equals, the node drawn last is.
};

enum class Key { Back };

}  // namespace engine
