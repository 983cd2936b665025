#pragma once

#include <string>
#include <string_view>

#include "PLOVA/Prelude.h"
#include "PLOVA/Selector.h"
#include "skeleton/AnimationNode.h"

namespace fennimo {

/// An animated skeleton that the child can touch. It follows one finger at a time.
class PLOVA_SkeletonNode : public Node {
 public:
  using Handler = Selector<PLOVA_SkeletonNode>;

  /// From a binary or JSON skeleton and its atlas. A `touchFree` node never hears a touch.
  PLOVA_SkeletonNode(std::string skeletonFile, std::string atlasFile, bool touchFree = false);
  /// From `name`.skel and `name`.atlas.
  explicit PLOVA_SkeletonNode(const std::string& name);
  bool init() override;

  /// Skins, animations and bones are reached through this child.
  skeleton::AnimationNode* getSkeleton() const { return skeleton_; }
  /// Flips the skeleton left to right, leaving this node's own scale and other children alone.
  void setMirrored(bool mirrored) { skeleton_->setScaleX(mirrored ? -1 : 1); }
  bool isMirrored() const { return skeleton_->getScaleX() < 0; }

  void setSelectorPressed(Handler handler) { pressed_ = std::move(handler); }
  void setSelectorReleased(Handler handler) { released_ = std::move(handler); }
  void setSelectorCancelled(Handler handler) { cancelled_ = std::move(handler); }

  /// From the press until the finger lifts or first leaves the skeleton.
  bool getIsPressed() const { return isPressed_; }
  /// A disabled node claims no touch.
  bool getEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  /// Keeps claimed touches from the nodes behind. Takes effect when the node next enters the stage.
  void setNotPassThrough(bool swallow) { notPassThrough_ = swallow; }
  /// Tests touches against each slot's outline instead of the box around the whole skeleton.
  void setCheckSingleSlots(bool check) { checkSingleSlots_ = check; }
  /// Reports a release even when the finger lifts off the skeleton.
  void setDisableCheckTouchInside(bool disable) { disableCheckTouchInside_ = disable; }

  bool skeletonContainsTouch(const Touch& touch) const;
  /// Whether the outline of the slot's attachment holds `point`, given in this node's space.
  bool slotContainsPoint(std::string_view slot, Vec2 point) const;
  /// The box around the slot's attachment in the parent's space, rotation and mirroring aside; all zero
  /// when there is no attachment.
  Rect slotBoundingBox(std::string_view slot) const;

  void onEnter() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

 protected:
  static constexpr int kNoTouch = -1;

  // For subclasses; each runs after the selector of its kind.
  virtual void eventPressedInternal(const Touch&) {}
  virtual void eventReleasedInternal(const Touch&) {}
  virtual void eventCancelledInternal(const Touch&) {}

 private:
  void forgetTouch();

  RefPtr<skeleton::AnimationNode> skeleton_;
  Handler pressed_;
  Handler released_;
  Handler cancelled_;
  int currTouchId_ = kNoTouch;
  bool touchFree_;
  bool isPressed_ = false;
  bool enabled_ = true;
  bool notPassThrough_ = false;
  bool checkSingleSlots_ = false;
  bool disableCheckTouchInside_ = false;
};

}  // namespace fennimo
