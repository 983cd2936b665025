#pragma once

#include "engine/scene/Node.h"

namespace engine {

enum class ScrollDirection { Horizontal, Vertical, Both };

/// A window onto a container that a finger drags; it glides on and bounces back at the ends. The node's
/// content size is the window's, and it is placed by its bottom-left corner. It swallows the touches it
/// claims.
class ScrollView : public Node {
 public:
  ScrollView(Size viewSize, ScrollDirection direction);

  ScrollDirection getDirection() const { return direction_; }
  /// The parent of what scrolls.
  Node* getContainer() const { return container_; }
  /// The extent of what scrolls; at first the view's.
  Size getScrollSize() const { return container_->getContentSize(); }
  void setScrollSize(Size size) { container_->setContentSize(size); }
  /// Where the container's bottom-left corner lies in the view. It is not clamped.
  Vec2 getContentOffset() const { return container_->getPosition(); }
  void setContentOffset(Vec2 offset);
  void setTouchEnabled(bool enabled);

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;
  void visit(Renderer& renderer, const Affine& parentToWorld) override;

 protected:
  /// Called whenever the offset has been set.
  virtual void scrollViewDidScroll() {}

 private:
  void moveContainer(Vec2 offset);
  /// The nearest offset at which the container may rest.
  Vec2 restingOffset() const;
  void letGo();
  void glide();

  ScrollDirection direction_;
  RefPtr<Node> container_;
  int touchId_ = -1;
  bool dragging_ = false;
  Vec2 lastPoint_;
  Vec2 dragged_;   ///< In this frame.
  Vec2 velocity_;  ///< Pixels a frame.
};

}  // namespace engine
