/*
 * Drives one skeleton by passing track changes to a `Player` and skins and bone offsets to a
 * `Pose`. Both are made by `init`, which must succeed before anything is played or asked. `update`
 * moves time on and marks the pose stale; `pose` works it out afresh when drawing or a question
 * about bones or shapes needs it. When a track changes, the bones as they stood are kept and
 * blended out over the mix time.
 */
#include "skeleton/AnimationNode.h"

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "skeleton/Extent.h"
#include "skeleton/Player.h"
#include "skeleton/Pose.h"
#include "skeleton/io/RigCache.h"

namespace skeleton {
namespace {

using engine::Affine;
using engine::Color;
using engine::Vec2;

/// Stands in for an animation that the skeleton lacks, so that whoever waits for its end is not left waiting.
const Animation kNoAnimation;
// What a node with an empty file name shows. Its address also serves as a mark, by which
// `reportLack` keeps quiet about names that it cannot have.
const Rig kNoRig;

// White leaves the other colour as it is; 128 times 128 gives 64, rounded down.
Color operator*(Color a, Color b) {
  return {a.r * b.r / 255, a.g * b.g / 255, a.b * b.b / 255, a.a * b.a / 255};
}

// Takes the `kNone` that `indexOf` gives for an unknown name, which `Pose::attachment` would use
// as an index.
const Attachment* attachmentIn(const Pose& pose, int slot) {
  return slot == kNone ? nullptr : pose.attachment(slot);
}

/// Calls `use(picture, slot)` for the pictures of a pose, back to front.
template <class Use>
void eachPicture(const Rig& rig, const Pose& pose, Use use) {
  for (int slot = 0; slot < std::ssize(rig.slots); ++slot) {
    const Attachment* attachment = pose.attachment(slot);
    // The attachment is null if the slot has no peg, or if neither the worn skin nor the default
    // one hangs anything on it.
    if (attachment && attachment->page != kNone) use(*attachment, slot);
  }
}

}  // namespace

AnimationNode::AnimationNode(std::string skeletonFile, std::string atlasFile)
    : skeletonFile_(std::move(skeletonFile)), atlasFile_(std::move(atlasFile)) {}

AnimationNode::~AnimationNode() = default;

bool AnimationNode::init() {
  rig_ = skeletonFile_.empty() ? &kNoRig : loadRig(skeletonFile_, atlasFile_);
  if (!rig_) return false;
  for (const std::string& file : rig_->pages) {
    // Kept in the order of the rig's pages, since `draw` uses an attachment's `page` as an index
    // into `pages_`.
    pages_.push_back(engine::TextureCache::instance().get(file));
    if (!pages_.back()) return false;
    // A skeleton is made to be seen, and its pages are big: one that walks or scrolls in would stall.
    pages_.back()->prefetch();
  }
  player_ = std::make_unique<Player>();
  pose_ = std::make_unique<Pose>(*rig_);
  return true;
}

void AnimationNode::setSkin(std::string_view name) {
  if (const int skin = indexOf(rig_->skins, name); skin != kNone) {
    // The pose need not be marked stale: it holds pegs, and what hangs on them is looked up at
    // each use.
    pose_->wear(rig_->skins[skin]);
  } else if (name == rig_->defaultSkin.name) {
    pose_->wear(rig_->defaultSkin);
  } else {
    reportLack("skin", name);
  }
}

void AnimationNode::reportLack(std::string_view kind, std::string_view name) const {
  if (rig_ != &kNoRig) engine::reportBadAsset(skeletonFile_, fmt::format("has no {} \"{}\"", kind, name));
}

// Tracks.

void AnimationNode::play(int track, std::string_view animation, std::function<void()> onComplete) {
  start(track, animation, false, std::move(onComplete));
}

void AnimationNode::loop(int track, std::string_view animation) { start(track, animation, true, nullptr); }

void AnimationNode::start(int track, std::string_view animation, bool loops,
                          std::function<void()> onComplete) {
  const int index = indexOf(rig_->animations, animation);
  if (index == kNone) reportLack("animation", animation);
  // Has to come before the player changes, because the snapshot is worked out from the tracks as
  // they still are.
  tracksWillChange();
  player_->start(track, index == kNone ? kNoAnimation : rig_->animations[index], loops,
                 std::move(onComplete));
}

void AnimationNode::stopLooping(int track) { player_->stopLooping(track); }

void AnimationNode::clearTrack(int track) {
  // Clearing an empty track changes nothing, so it must not restart a glide.
  if (!player_->current(track)) return;
  tracksWillChange();
  player_->clear(track);
}

void AnimationNode::tracksWillChange() {
  // What is set before the first frame is how the skeleton appears; there is nothing to glide from.
  if (mixDuration_ > 0 && hasMoved_) {
    // Brings the pose up to date before it is remembered. In the middle of a glide this includes
    // the blend so far, so a second change sets out from where the bones are seen and not from
    // where they were heading.
    pose();
    pose_->snapshot();
    mixSecondsLeft_ = mixDuration_;
  }
  poseIsStale_ = true;
}

std::string_view AnimationNode::currentAnimation(int track) const {
  const Animation* animation = player_->current(track);
  return animation ? animation->name : std::string_view();
}

float AnimationNode::durationOf(std::string_view animation) const {
  const int index = indexOf(rig_->animations, animation);
  return index == kNone ? 0 : rig_->animations[index].duration;
}

void AnimationNode::setMixDuration(float seconds) {
  mixDuration_ = seconds;
  // Drops a glide under way. Its remaining time belongs to the old duration, and divided by a
  // shorter one it would give a weight above 1.
  mixSecondsLeft_ = 0;
}

void AnimationNode::setEventListener(std::function<void(const std::string&)> listener) {
  player_->setEventListener(std::move(listener));
}

// Bones.

bool AnimationNode::hasBone(std::string_view name) const { return indexOf(rig_->bones, name) != kNone; }

Vec2 AnimationNode::bonePosition(std::string_view name) const {
  const int bone = indexOf(rig_->bones, name);
  return bone == kNone ? Vec2(0, 0) : pose().boneToSkeleton(bone).origin;
}

Vec2 AnimationNode::boneWorldPosition(std::string_view name) const {
  return convertToWorldSpace(bonePosition(name));
}

Vec2 AnimationNode::bonePositionIn(const Node& node, std::string_view name) const {
  return node.convertToNodeSpace(boneWorldPosition(name));
}

Vec2 AnimationNode::boneOffset(std::string_view name) const {
  const int bone = indexOf(rig_->bones, name);
  return bone == kNone ? Vec2(0, 0) : pose_->boneOffset(bone);
}

void AnimationNode::setBoneOffset(std::string_view name, Vec2 offset) {
  // The offset joins in `placeBones`, after the mix, so the bone jumps to it even during a glide.
  if (const int bone = indexOf(rig_->bones, name); bone != kNone) pose_->setBoneOffset(bone, offset);
  poseIsStale_ = true;
}

Vec2 AnimationNode::boneOffsetToReach(std::string_view name, Vec2 point) const {
  const int bone = indexOf(rig_->bones, name);
  if (bone == kNone) return {0, 0};
  const int parent = rig_->bones[bone].parent;
  // Offsets count in the parent bone's space; for a bone without a parent that is the skeleton's
  // own.
  const Affine parentToWorld = nodeToWorld() * (parent == kNone ? Affine() : pose().boneToSkeleton(parent));
  const std::optional<Affine> toParent = parentToWorld.inverse();
  // There is no way back through a parent that is scaled to nothing, so the bone keeps the offset
  // that it has.
  if (!toParent) return boneOffset(name);
  // The present offset plus the way still to go, both in the parent's space: with an offset of 5,
  // the bone at 20 and the point at 50, the result is 35.
  return boneOffset(name) + *toParent * point - *toParent * boneWorldPosition(name);
}

// Shapes.

std::vector<std::string_view> AnimationNode::slotNames() const {
  std::vector<std::string_view> names;
  for (const Slot& slot : rig_->slots) names.push_back(slot.name);
  return names;
}

std::vector<Vec2> AnimationNode::slotOutline(std::string_view name) const {
  std::vector<Vec2> points = slotPoints(name);
  // The outline's vertices come first, so cutting the list suffices: a mesh of 10 points with a
  // hull of 6 keeps the first 6.
  if (const Attachment* shown = attachmentIn(pose(), indexOf(rig_->slots, name))) points.resize(shown->hull);
  return points;
}

std::vector<Vec2> AnimationNode::slotPoints(std::string_view name) const {
  const int slot = indexOf(rig_->slots, name);
  std::vector<Vec2> points;
  if (const Attachment* shown = attachmentIn(pose(), slot)) {
    const Affine& toSkeleton = pose().slotToSkeleton(slot);
    for (const engine::Vertex& vertex : shown->vertices) points.push_back(toSkeleton * vertex.position);
  }
  return points;
}

engine::Rect AnimationNode::getBoundingBox() const {
  const Affine skeletonToParent = nodeToParent();
  Extent extent;
  eachPicture(*rig_, pose(), [&](const Attachment& picture, int slot) {
    // Each vertex goes all the way to the parent's space before it is measured; a box taken in
    // skeleton space and then turned would come out too large.
    const Affine toParent = skeletonToParent * pose_->slotToSkeleton(slot);
    for (const engine::Vertex& vertex : picture.vertices) extent.include(toParent * vertex.position);
  });
  return extent.rect();
}

// Frames.

void AnimationNode::onEnter() {
  scheduleUpdate();
  Node::onEnter();
}

void AnimationNode::update(float seconds) {
  hasMoved_ = true;
  poseIsStale_ = true;
  // Counted down before `announce`, so that a glide started by a listener gets its full duration.
  // The pose is already stale by then, so a listener that asks for a bone sees the new time.
  mixSecondsLeft_ = std::max(mixSecondsLeft_ - seconds, 0.f);
  player_->advance(seconds);
  player_->announce();
}

// Const to callers, though it refreshes what `pose_` points to. `reset` wipes what cleared tracks
// left behind, and `mix` has to precede `placeBones`, which turns the placements into transforms.
const Pose& AnimationNode::pose() const {
  if (poseIsStale_) {
    poseIsStale_ = false;
    pose_->reset();
    player_->apply(*pose_);
    // The weight of the old pose: 1 right after the change, 0.25 when 0.05 of 0.2 seconds are
    // left.
    if (mixSecondsLeft_ > 0) pose_->mix(mixSecondsLeft_ / mixDuration_);
    pose_->placeBones();
  }
  return *pose_;
}

void AnimationNode::draw(engine::Renderer& renderer, const Affine& toWorld) {
  const Color nodeTint = displayedTint();
  // Leaving here also spares an invisible skeleton the work of `pose`.
  if (nodeTint.a == 0) return;
  eachPicture(*rig_, pose(), [&](const Attachment& picture, int slot) {
    const Color tint = nodeTint * pose_->tint(slot) * picture.tint;
    if (tint.a == 0) return;
    renderer.drawTriangles(pages_[picture.page], picture.vertices, picture.triangles,
                           toWorld * pose_->slotToSkeleton(slot), tint);
  });
}

}  // namespace skeleton
