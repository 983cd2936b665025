#pragma once

#include "PLOVA/controls/PLOVA_SkeletonNode.h"

namespace fennimo {

/// An animated thing on a menu's map. It stirs now and then, and does its trick when it is tapped.
class MapProp : public PLOVA_SkeletonNode {
 public:
  using PLOVA_SkeletonNode::PLOVA_SkeletonNode;
  bool init() override;

 private:
  void startIdleMove();
  void animPressed();
};

}  // namespace fennimo
