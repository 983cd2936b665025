/*
 * Builds the parts that both readers need and judges the finished rig. Pegs, pictures and meshes
 * are made while reading, whereas links between bones, slots, skins and timelines are checked in
 * `finish`, when all of them are there. Problems are gathered in one string, whose being empty
 * means that all is well so far.
 */
#include "skeleton/io/RigBuilder.h"

#include <fmt/core.h>

#include <cmath>

namespace skeleton {
namespace {

using engine::Vec2;

constexpr double kLargestNumber = 1e7;

// The sign is tested before the cast, which would make a negative index huge.
bool isIndex(int index, std::size_t count) { return index >= 0 && static_cast<std::size_t>(index) < count; }

}  // namespace

void RigBuilder::fail(std::string problem) {
  // `problem` must not be empty, or `ok` would go on saying yes.
  if (ok()) problem_ = std::move(problem);
}

void RigBuilder::refuse(std::string_view feature) {
  fail(fmt::format("needs a feature that is not supported: {}", feature));
}

void RigBuilder::check(bool sound, std::string_view what) {
  if (!sound) fail(fmt::format("has {}", what));
}

float RigBuilder::number(double value) {
  const bool sound = std::abs(value) <= kLargestNumber;  // False for NaN too.
  check(sound, "a number out of range");
  return sound ? static_cast<float>(value) : 0;
}

int RigBuilder::peg(int slot, std::string_view name) {
  if (name.empty()) return kNone;
  // Skins and animations that use one name in one slot share a peg. If slot 2 asks for "hand" and
  // then "foot", and slot 3 for "hand", they get 0, 1 and 2; asking again for the first gives 0.
  const auto [entry, isNew] = pegs_.try_emplace({slot, std::string(name)}, rig.pegCount);
  if (isNew) ++rig.pegCount;
  return entry->second;
}

const Atlas::Region* RigBuilder::findRegion(std::string_view name) {
  const int index = indexOf(atlas_.regions, name);
  if (index != kNone) return &atlas_.regions[index];
  fail(fmt::format("shows \"{}\", which its atlas lacks", name));
  return nullptr;
}

Attachment RigBuilder::picture(std::string_view name, const Placement& placement, Vec2 size) {
  const Atlas::Region* region = findRegion(name);
  if (!region) return {};

  const engine::Affine toBone = placement.toParent();
  Mesh quad{.triangles = {0, 1, 2, 2, 3, 0}, .hull = 4};
  for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    // Trimmed size 8 by 12, original 16 by 16 and offset (4, 2) put the first corner at (0.25,
    // 0.125). Stretched to 32 by 32 about the middle, that is (-8, -12).
    const Vec2 fromBottomLeft = (region->offset + corner * region->size) / region->originalSize;
    quad.points.push_back(toBone * ((fromBottomLeft - 0.5f) * size));
    // Offsets count upwards from the bottom, but a mesh's `uvs` go down from the top.
    quad.uvs.emplace_back(fromBottomLeft.x, 1 - fromBottomLeft.y);
  }
  return mesh(name, quad);
}

Attachment RigBuilder::mesh(std::string_view name, const Mesh& mesh) {
  const std::size_t count = mesh.points.size();
  const bool trianglesFit = mesh.triangles.size() % 3 == 0 &&
                            std::ranges::all_of(mesh.triangles, [count](int i) { return isIndex(i, count); });
  // The hull is a count, not an index, so it may equal the number of points; hence the + 1.
  check(trianglesFit && mesh.uvs.size() == count && isIndex(mesh.hull, count + 1), "a broken mesh");
  const Atlas::Region* region = findRegion(name);
  // Also guards the use of `region` below, as a region that wasn't found has set a problem.
  if (!ok()) return {};

  Attachment attachment{.hull = mesh.hull, .page = region->page, .triangles = mesh.triangles};
  for (std::size_t i = 0; i < count; ++i) {
    attachment.vertices.push_back({mesh.points[i], atlas_.onPage(*region, mesh.uvs[i])});
  }
  return attachment;
}

Attachment RigBuilder::boundingBox(const std::vector<Vec2>& points) {
  Attachment box{.hull = static_cast<int>(points.size())};
  for (const Vec2& point : points) box.vertices.push_back({.position = point});
  return box;
}

Parsed<Rig> RigBuilder::finish() {
  check(!rig.bones.empty(), "no bones");
  for (std::size_t i = 0; i < rig.bones.size(); ++i) {
    const int parent = rig.bones[i].parent;
    // With each parent before its child there can be no loops, and one pass in order meets parents
    // first. Bone 2 may hang from 0 or 1 only.
    check(i == 0 ? parent == kNone : isIndex(parent, i), "a bone whose parent does not come before it");
  }
  for (const Slot& slot : rig.slots) check(isIndex(slot.bone, rig.bones.size()), "a slot without a bone");
  for (const auto& [key, peg] : pegs_) {
    // Covers pegs from slots, skins and keys alike, since all were made by `peg`.
    check(isIndex(key.first, rig.slots.size()), "an attachment without a slot");
  }
  check(rig.defaultSkin);
  for (const Skin& skin : rig.skins) check(skin);
  for (Animation& animation : rig.animations) checkAndMeasure(animation);

  if (!ok()) return {.problem = std::move(problem_)};
  // The rig is moved out, so the builder is spent after this.
  return {std::move(rig)};
}

void RigBuilder::check(const Skin& skin) {
  for (const Attachment& attachment : skin.attachments) {
    check(attachment.peg != kNone, "an attachment without a name");
  }
}

void RigBuilder::checkAndMeasure(Animation& animation) {
  const auto measureKeys = [&](const auto& keys) {
    // Starting from 0 also turns away negative times. Equal times pass: 0, 0.5, 0.5, 1.2 is in
    // order and ends at 1.2.
    float last = 0;
    for (const auto& key : keys) {
      check(key.time >= last, "keys out of order");
      last = key.time;
    }
    // The animation lasts as long as its longest timeline, or until its last event if that is
    // later.
    animation.duration = std::max(animation.duration, last);
  };
  const auto measureTimelines = [&](const auto& timelines, std::size_t targets) {
    for (const auto& timeline : timelines) {
      check(isIndex(timeline.target, targets), "keys for an unknown bone or slot");
      measureKeys(timeline.keys);
    }
  };
  measureTimelines(animation.rotations, rig.bones.size());
  measureTimelines(animation.moves, rig.bones.size());
  measureTimelines(animation.scales, rig.bones.size());
  measureTimelines(animation.tints, rig.slots.size());
  measureTimelines(animation.switches, rig.slots.size());
  // Events belong to no bone or slot, so they have no target to check.
  measureKeys(animation.events);
}

}  // namespace skeleton
