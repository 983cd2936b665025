#pragma once

#include <functional>
#include <string>

#include "core/mascot/BruminoObject.h"

/// What pages and menus do with a mascot.
namespace fennimo {

struct MascotPlacement {
  std::string skeleton;  ///< The skeleton's and the atlas's file, without extension.
  std::string skin;
  float scale = 1;
  Vec2 at;                ///< Fractions of the parent's content size.
  bool mirrored = false;  ///< A mirrored mascot faces right.
  int z = 0;
};

/// The box of a mascot's skeleton, in its own pixels. The mascot node's own box is empty; a page that
/// measures the mascot, or hops it by its height, gives it this one.
inline constexpr Size kMascotBox{1655, 1829};

/// Never null: an invisible mascot stands in when the files cannot be used. It is not started yet.
RefPtr<BruminoObject> makeMascot(const std::string& skeletonFile, const std::string& atlasFile,
                                 const std::string& skin);
/// Adds a mascot from `makeMascot` to `parent` and returns it.
BruminoObject* addMascot(Node& parent, const MascotPlacement& placement);
/// The same for a mascot that is dressed already.
BruminoObject* placeMascot(Node& parent, const RefPtr<BruminoObject>& mascot,
                           const MascotPlacement& placement);

/// Queues one of the mascot's happy faces.
void cheer(BruminoObject& mascot);
/// Starts the dance of the game's end, which goes on until `INPUT_DANCE3`, and stops the random expressions.
void startDancing(BruminoObject& mascot);
/// Queues that dance, leaving the random expressions as they are.
void queueDance(BruminoObject& mascot);

/// Calls `then` now if the mascot is idle; otherwise `waiter` looks again every half second.
/// The mascot must live as long as the waiter does.
void whenIdle(Node& waiter, const BruminoObject& mascot, std::function<void()> then);

}  // namespace fennimo
