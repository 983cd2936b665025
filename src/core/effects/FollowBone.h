#pragma once

#include <string>

#include "PLOVA/controls/PLOVA_SkeletonNode.h"

namespace fennimo {

/// Where a prop sits on a skeleton.
struct BoneGrip {
  std::string bone;
  Vec2 offset;  ///< From the bone, in widths and heights of the prop's bounding box.
  /// True lets go of the prop for as long as it runs an action.
  bool yieldsToActions = false;
};

/// Where `grip` puts `prop` just now, in the space of the prop's parent.
Vec2 gripPosition(const Node& prop, const PLOVA_SkeletonNode& holder, const BoneGrip& grip);

/// Puts `prop` there now and after every frame's animation. The prop must not be part of `holder`.
void followBone(Node& prop, PLOVA_SkeletonNode& holder, BoneGrip grip);
void stopFollowingBone(Node& prop);

}  // namespace fennimo
