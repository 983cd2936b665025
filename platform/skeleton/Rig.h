#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"
#include "skeleton/Animation.h"

namespace skeleton {

/// In place of an index.
inline constexpr int kNone = -1;

/// Where a bone, or a picture on it, stands in its parent's space. Angles are anticlockwise degrees.
struct Placement {
  engine::Vec2 position;
  float rotation = 0;
  engine::Vec2 scale{1, 1};
  engine::Vec2 shear;

  engine::Affine toParent() const;
};

struct Bone {
  std::string name;
  int parent = kNone;
  Placement rest;
};

/// A place on a bone that shows one attachment at a time.
///
/// Neither a slot nor an animation names an attachment outright. They name a peg, and the skin decides what
/// hangs on it: the peg "open" of the slot "mouth" holds lips in one skin and a beak in another.
struct Slot {
  std::string name;
  int bone = 0;
  engine::Color tint = engine::kWhite;
  int peg = kNone;
};

/// A picture, a mesh or a bounding box: all three are points in the space of their slot's bone.
struct Attachment {
  int peg = 0;
  std::vector<engine::Vertex> vertices;
  int hull = 0;      ///< How many of the vertices, from the first, make the outline.
  int page = kNone;  ///< Of the atlas. A bounding box has none, and is never drawn.
  std::vector<std::uint16_t> triangles;
  engine::Color tint = engine::kWhite;
};

struct Skin {
  std::string name;
  std::vector<Attachment> attachments;
};

/// What a skeleton file and its atlas say; it never changes once read. Every index in it is valid.
struct Rig {
  std::vector<Bone> bones;  ///< Parents before their children.
  std::vector<Slot> slots;  ///< Back to front.
  int pegCount = 0;
  Skin defaultSkin{"default"};  ///< Serves the pegs that the chosen skin leaves bare.
  std::vector<Skin> skins;
  std::vector<Animation> animations;
  std::vector<std::string> pages;  ///< The atlas's picture files.
};

/// The index of the bone, slot, skin or animation called `name`, or `kNone`.
template <class Named>
int indexOf(const std::vector<Named>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &Named::name);
  return found == items.end() ? kNone : static_cast<int>(found - items.begin());
}

}  // namespace skeleton
