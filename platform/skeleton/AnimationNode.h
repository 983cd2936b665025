#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Texture;
}

namespace skeleton {

class Player;
class Pose;
struct Rig;

/// Shows a skeleton and plays its animations, for as long as it is on stage. Playing is not an action.
///
/// Animations run on numbered tracks. The pose is the rest pose overlaid with each track in turn, so a higher
/// track overrides only what it keys and a cleared one leaves nothing behind. The pose can be asked at any
/// time, also before the first frame. The node's own space is the skeleton's; an x scale of -1 mirrors it.
class AnimationNode : public engine::Node {
 public:
  /// The skeleton file is JSON if its name ends in ".json", else binary. Creation fails if either file or a
  /// picture of the atlas cannot be used. An empty file name makes a skeleton of nothing, as a stand-in.
  AnimationNode(std::string skeletonFile, std::string atlasFile);
  ~AnimationNode() override;
  bool init() override;

  /// An unknown skin is reported and changes nothing.
  void setSkin(std::string_view name);

  // Tracks. An unknown animation is reported, and plays as one that keys nothing and takes no time.

  /// Plays `animation` once in place of whatever the track had, and holds its last pose. `onComplete` never
  /// runs if the animation is replaced or cleared first; it may itself change any track.
  void play(int track, std::string_view animation, std::function<void()> onComplete = {});
  void loop(int track, std::string_view animation);
  /// Lets the track's loop, if it has one, end with its current round.
  void stopLooping(int track);
  void clearTrack(int track);
  /// The animation that the track plays or holds; empty if none.
  std::string_view currentAnimation(int track) const;
  /// In seconds; 0 for an unknown animation.
  float durationOf(std::string_view animation) const;
  /// Makes the bones glide into the new pose over `seconds` whenever a track changes. At first they jump.
  void setMixDuration(float seconds);
  /// Tells `listener` the name of each event that an animation passes. Null removes the listener.
  void setEventListener(std::function<void(const std::string& name)> listener);

  // Bones. A bone that the skeleton lacks stands at the skeleton's origin and cannot be moved.

  bool hasBone(std::string_view name) const;
  /// In this node's space.
  engine::Vec2 bonePosition(std::string_view name) const;
  /// In window pixels.
  engine::Vec2 boneWorldPosition(std::string_view name) const;
  /// In the space of `node`: where to put a child of `node` that follows the bone.
  engine::Vec2 bonePositionIn(const engine::Node& node, std::string_view name) const;
  /// How far the bone has been displaced from its rest position, in its parent bone's space.
  engine::Vec2 boneOffset(std::string_view name) const;
  /// Displaces the bone until further notice; animations move it from there.
  void setBoneOffset(std::string_view name, engine::Vec2 offset);
  /// The offset that would put the bone at `point` of the window.
  engine::Vec2 boneOffsetToReach(std::string_view name, engine::Vec2 point) const;

  // Shapes, in this node's space. They have no points for an unknown or empty slot.

  std::vector<std::string_view> slotNames() const;
  /// The polygon around the slot's attachment: a picture's corners, a mesh's hull, a bounding box's points.
  std::vector<engine::Vec2> slotOutline(std::string_view slot) const;
  /// The outline and, for a mesh, the inner points too.
  std::vector<engine::Vec2> slotPoints(std::string_view slot) const;
  /// Around all pictures of the present pose, in the parent's space.
  engine::Rect getBoundingBox() const override;

  void onEnter() override;
  void update(float seconds) override;
  void draw(engine::Renderer& renderer, const engine::Affine& toWorld) override;

 private:
  /// The pose is worked out only when somebody looks.
  const Pose& pose() const;
  void start(int track, std::string_view animation, bool loops, std::function<void()> onComplete);
  void tracksWillChange();
  void reportLack(std::string_view kind, std::string_view name) const;

  std::string skeletonFile_;
  std::string atlasFile_;
  const Rig* rig_ = nullptr;
  std::vector<engine::RefPtr<engine::Texture>> pages_;
  std::unique_ptr<Player> player_;
  std::unique_ptr<Pose> pose_;
  mutable bool poseIsStale_ = true;
  bool hasMoved_ = false;
  float mixDuration_ = 0;
  float mixSecondsLeft_ = 0;
};

}  // namespace skeleton
