#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// The root of what is on screen. The `Director` runs one at a time.
class Scene : public Layer {
 public:
  Scene() = default;
  /// A scene that holds `content` alone.
  explicit Scene(const RefPtr<Node>& content) { addChild(content); }
};

}  // namespace engine
