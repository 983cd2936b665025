/*
 * Draws an animation first and then one of the voices listed for it, so the two always match.
 */
#include "pages/common/HappyReaction.h"

#include <fmt/core.h>

#include <string_view>
#include <vector>

#include "core/Sounds.h"
#include "core/mascot/BruminoObject.h"
#include "engine/base/Random.h"

namespace fennimo {
namespace {

/// A happy animation and the numbers of the "sound_pimbo_happy_" voices that may go with it.
struct HappyTurn {
  std::string_view animation;
  // Must not be empty, as the draw takes a remainder by its size.
  std::vector<int> voices;
};
const HappyTurn kTurns[] = {
    {"happy_1", {6, 7, 8}},
    {"happy_2", {7, 8}},
    {"happy_3", {2, 3, 4, 5}},
    {"wink", {1, 5, 7, 8}},
};

}  // namespace

void playHappyReaction(skeleton::AnimationNode& skeleton, std::function<void()> then) {
  const HappyTurn& turn = kTurns[random32() % std::size(kTurns)];
  const int voice = turn.voices[random32() % turn.voices.size()];
  // The breathing loop starts before `then` runs, so that `then` may put another animation in its
  // place.
  skeleton.play(BruminoObject::kBodyTrack, turn.animation, [&skeleton, then = std::move(then)] {
    skeleton.loop(BruminoObject::kBodyTrack, "idle_breath");
    if (then) then();
  });
  playSound(fmt::format("sound_pimbo_happy_{}.mp3", voice));
}

}  // namespace fennimo
