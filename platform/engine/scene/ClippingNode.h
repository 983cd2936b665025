#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil draws. The stencil is placed like a child, but is none, and is
/// never seen. Without a stencil it is as if the stencil drew nothing.
class ClippingNode : public Node {
 public:
  void setStencil(RefPtr<Node> stencil) { stencil_ = std::move(stencil); }
  Node* getStencil() const { return stencil_; }
  /// Only the stencil's pixels with more alpha than this (0 to 1) count.
  void setAlphaThreshold(float threshold) { threshold_ = threshold; }
  /// Shows the children only where the stencil does not draw.
  void setInverted(bool inverted) { inverted_ = inverted; }
  bool isInverted() const { return inverted_; }

  void visit(Renderer& renderer, const Affine& parentToWorld) override;

 private:
  RefPtr<Node> stencil_;
  float threshold_ = 0;
  bool inverted_ = false;
};

}  // namespace engine
