/*
 * Pins a prop to a bone by working out its position anew on every frame. The timer has one name,
 * so a prop follows one bone at a time and a new grip replaces the old.
 */
#include "core/effects/FollowBone.h"

namespace fennimo {
namespace {

constexpr char kTimer[] = "followBone";

}  // namespace

Vec2 gripPosition(const Node& prop, const PLOVA_SkeletonNode& holder, const BoneGrip& grip) {
  const Vec2 bone = holder.getSkeleton()->boneWorldPosition(grip.bone);
  const Node* parent = prop.getParent();
  // An offset of {0.5, 0} moves a prop 80 wide by 40 along x.
  return (parent ? parent->convertToNodeSpace(bone) : bone) + prop.getBoundingBox().size.at(grip.offset);
}

void followBone(Node& prop, PLOVA_SkeletonNode& holder, BoneGrip grip) {
  const auto follow = [&prop, holder = RefPtr(&holder), grip = std::move(grip)] {
    if (grip.yieldsToActions && prop.getNumberOfRunningActions() > 0) return;
    prop.setPosition(gripPosition(prop, *holder, grip));
  };
  follow();
  stopFollowingBone(prop);
  prop.schedule(kTimer, 0, follow);
}

void stopFollowingBone(Node& prop) { prop.unschedule(kTimer); }

}  // namespace fennimo
