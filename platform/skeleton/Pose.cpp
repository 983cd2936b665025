/*
 * Works out where bones stand and what slots show. `reset` lays down the rest pose, each `apply`
 * overwrites what its animation has keyed, `mix` leans the bones towards the snapshot, and
 * `placeBones` chains the results into skeleton space. Skin and offsets are kept apart from this
 * and last until they are set again.
 */
#include "skeleton/Pose.h"

#include <cmath>

namespace skeleton {
namespace {

using engine::Color;
using engine::Vec2;

/// Angles take the shorter way round.
float between(float from, float to, float progress) {
  // From 10 to 350 the remainder is -20 and not 340, so halfway is 0.
  return from + std::remainder(to - from, 360.f) * progress;
}

Vec2 between(Vec2 from, Vec2 to, float progress) { return from + (to - from) * progress; }

Color between(Color from, Color to, float progress) {
  const auto channel = [progress](int a, int b) {
    // A curve may overshoot: from 200 to 250 at a progress of 1.2 is 260, which is held at 255.
    // Adding a half makes the cast round.
    return static_cast<int>(std::clamp(a + (b - a) * progress, 0.f, 255.f) + 0.5f);
  };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

/// Nothing lies between two pegs.
int between(int from, int /*to*/, float /*progress*/) { return from; }

/// Calls `use(target, value)` for each timeline that has begun by `time`.
template <class Value, class Use>
void sample(const std::vector<Timeline<Value>>& timelines, float time, Use use) {
  for (const auto& [target, keys] : timelines) {
    // The first key later than `time`, so the one before it has begun. As `next` is strictly later
    // than `last`, the division below is never by zero, even where keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key<Value>::time);
    // Before its first key a timeline leaves in place what lower tracks or the rest pose have set.
    if (next == keys.begin()) continue;
    const Key<Value>& last = *(next - 1);
    if (next == keys.end()) {
      use(target, last.value);
    } else {
      const float progress = last.curve.progressAt((time - last.time) / (next->time - last.time));
      use(target, between(last.value, next->value, progress));
    }
  }
}

}  // namespace

Pose::Pose(const Rig& rig)
    : rig_(rig),
      placements_(rig.bones.size()),
      snapshot_(rig.bones.size()),
      offsets_(rig.bones.size()),
      boneToSkeleton_(rig.bones.size()),
      pegs_(rig.slots.size(), kNone),
      tints_(rig.slots.size()) {
  wear(rig.defaultSkin);
}

void Pose::wear(const Skin& skin) {
  worn_.assign(rig_.pegCount, nullptr);
  // The default skin goes first and the chosen one overwrites it: if they fill pegs 0 and 1 and
  // peg 1 alone, peg 0 keeps the default's attachment. The pointers lead into the skins, so `skin`
  // has to outlive its wearing.
  for (const Skin* layer : {&rig_.defaultSkin, &skin}) {
    for (const Attachment& attachment : layer->attachments) worn_[attachment.peg] = &attachment;
  }
}

void Pose::reset() {
  std::ranges::transform(rig_.bones, placements_.begin(), &Bone::rest);
  std::ranges::transform(rig_.slots, pegs_.begin(), &Slot::peg);
  std::ranges::transform(rig_.slots, tints_.begin(), &Slot::tint);
}

void Pose::apply(const Animation& animation, float time) {
  sample(animation.rotations, time, [this](int bone, float degrees) {
    // Counted from rest and not from the present value, so tracks do not add up: at a rest of 30,
    // a track with 10 and a higher one with 20 give 50.
    placements_[bone].rotation = rig_.bones[bone].rest.rotation + degrees;
  });
  sample(animation.moves, time,
         [this](int bone, Vec2 step) { placements_[bone].position = rig_.bones[bone].rest.position + step; });
  sample(animation.scales, time,
         [this](int bone, Vec2 factor) { placements_[bone].scale = rig_.bones[bone].rest.scale * factor; });
  sample(animation.tints, time, [this](int slot, Color tint) { tints_[slot] = tint; });
  sample(animation.switches, time, [this](int slot, int peg) { pegs_[slot] = peg; });
}

// Pegs and tints are not mixed, so slots change at once while the bones still glide.
void Pose::mix(float weight) {
  for (std::size_t bone = 0; bone < placements_.size(); ++bone) {
    Placement& now = placements_[bone];
    const Placement& before = snapshot_[bone];
    now.position = between(now.position, before.position, weight);
    now.rotation = between(now.rotation, before.rotation, weight);
    now.scale = between(now.scale, before.scale, weight);
  }
}

void Pose::placeBones() {
  for (std::size_t bone = 0; bone < placements_.size(); ++bone) {
    engine::Affine toParent = placements_[bone].toParent();
    // Added to the finished transform, so the bone's own rotation and scale do not affect it.
    toParent.origin += offsets_[bone];
    const int parent = rig_.bones[bone].parent;
    // Relies on parents standing before their children in the rig; otherwise a child would use its
    // parent's transform from the previous pose.
    boneToSkeleton_[bone] = parent == kNone ? toParent : boneToSkeleton_[parent] * toParent;
  }
}

}  // namespace skeleton
