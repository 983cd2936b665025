#pragma once

#include <functional>
#include <string>
#include <vector>

#include "PLOVA/controls/PLOVA_SkeletonNode.h"
#include "engine/scene/Sprite.h"

/// The things round a jigsaw that the child can play with. A prop ignores taps while it runs an action, and
/// lets every touch through to the puzzle.
namespace fennimo {

struct JigsawProp {
  /// Gives null when the prop's files are missing.
  std::function<RefPtr<Node>()> make;
  /// Fractions of the background's size.
  Vec2 at;
};

/// The props of one background picture, in the order in which they are added.
struct JigsawScenery {
  std::string background;
  std::vector<JigsawProp> props;
};

/// Adds to `sfondo` the props listed for its picture, if any.
void addJigsawProps(Sprite& sfondo, const std::vector<JigsawScenery>& table);

/// `name`.skel, which answers a tap with `onTap`. `prepare` runs once on the new node.
JigsawProp skeletonProp(std::string name, Vec2 at, std::function<void(PLOVA_SkeletonNode&)> onTap,
                        std::function<void(PLOVA_SkeletonNode&)> prepare = {});
/// The usual skeleton, which answers with `sound` and its "animation".
JigsawProp skeletonProp(std::string name, Vec2 at, std::string sound);
/// A picture that answers a tap with `onTap`.
JigsawProp touchProp(std::string file, Vec2 at, std::function<void(Node&)> onTap,
                     std::function<void(Sprite&)> prepare = {});
JigsawProp plainProp(std::string file, Vec2 at);
/// One of the two, by chance.
JigsawProp either(JigsawProp a, JigsawProp b);

/// Plays `animation` once, and then calls `onComplete`.
void animate(PLOVA_SkeletonNode& prop, std::string_view animation, std::function<void()> onComplete = {});
/// Keeps `prop` deaf to taps for as long as its `animations` take one after the other.
void stayBusyFor(PLOVA_SkeletonNode& prop, std::initializer_list<std::string_view> animations);

}  // namespace fennimo
