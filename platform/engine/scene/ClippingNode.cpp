/*
 * Draws a node through a mask made by its stencil, and draws neither when the node is invisible.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void ClippingNode::visit(Renderer& renderer, const Affine& parentToWorld) {
  if (!isVisible()) return;
  const auto drawStencil = [&] {
    // A missing stencil leaves the mask empty, which hides everything unless the clip is inverted.
    if (stencil_) stencil_->visit(renderer, parentToWorld * nodeToParent());
  };
  renderer.clipToMask(drawStencil, threshold_, inverted_, [&] { Node::visit(renderer, parentToWorld); });
}

}  // namespace engine
