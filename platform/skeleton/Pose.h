#pragma once

#include <vector>

#include "skeleton/Rig.h"

namespace skeleton {

/// How one instance of a rig stands. A pose is made by `reset`, any number of `apply`, perhaps `mix`, and
/// `placeBones`; none of them allocates.
class Pose {
 public:
  /// The rig must outlive the pose.
  explicit Pose(const Rig& rig);

  void wear(const Skin& skin);
  engine::Vec2 boneOffset(int bone) const { return offsets_[bone]; }
  void setBoneOffset(int bone, engine::Vec2 offset) { offsets_[bone] = offset; }

  /// Puts bones and slots at rest. The skin and the offsets stay.
  void reset();
  /// Overrides what `animation` has keyed by `time`.
  void apply(const Animation& animation, float time);
  /// Remembers how the bones stand, for `mix`.
  void snapshot() { snapshot_ = placements_; }
  /// Takes the bones back towards the snapshot; all the way at a `weight` of 1.
  void mix(float weight);
  void placeBones();

  const engine::Affine& boneToSkeleton(int bone) const { return boneToSkeleton_[bone]; }
  const engine::Affine& slotToSkeleton(int slot) const { return boneToSkeleton_[rig_.slots[slot].bone]; }
  /// Null for an empty slot.
  const Attachment* attachment(int slot) const { return pegs_[slot] == kNone ? nullptr : worn_[pegs_[slot]]; }
  engine::Color tint(int slot) const { return tints_[slot]; }

 private:
  const Rig& rig_;
  std::vector<const Attachment*> worn_;  ///< By peg.

  // By bone.
  std::vector<Placement> placements_;
  std::vector<Placement> snapshot_;
  std::vector<engine::Vec2> offsets_;
  std::vector<engine::Affine> boneToSkeleton_;

  // By slot.
  std::vector<int> pegs_;
  std::vector<engine::Color> tints_;
};

}  // namespace skeleton
