#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node the size of the window. It is positioned by its corner and scales about its centre.
class Layer : public Node {
 public:
  Layer();
};

}  // namespace engine
