#pragma once

#include <string>

#include "core/effects/FollowBone.h"
#include "engine/scene/Sprite.h"

namespace fennimo {

/// A hat ("cappello") that rides on a mascot's head and spins off the screen to be changed.
class Hat : public Sprite {
 public:
  /// `offset` is from the top of the head, in the hat's own widths and heights. It is changed at `offStage`,
  /// a point of its parent.
  Hat(PLOVA_SkeletonNode& wearer, Vec2 offset, Vec2 offStage);

  /// The first hat flies in within a second; any later one waits another for the old one to fly off.
  void changeTo(const std::string& picture);

 private:
  void initCappello(const std::string& picture);

  RefPtr<PLOVA_SkeletonNode> wearer_;
  BoneGrip grip_;
  Vec2 offStage_;
};

}  // namespace fennimo
