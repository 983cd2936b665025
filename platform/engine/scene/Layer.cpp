/*
 * Takes the window's size at construction; later changes to it are not followed.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
  setPositionedByCorner(true);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(winSize());
}

}  // namespace engine
