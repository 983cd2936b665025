/*
 * Pairs each face of a waiting mascot with fitting voices. One random draw picks the face, a
 * second picks the take if there are several, and the end of the animation brings back the
 * breathing loop.
 */
#include "core/effects/IdleExpressions.h"

#include <fmt/core.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/Sounds.h"
#include "core/mascot/BruminoObject.h"
#include "engine/base/Random.h"

namespace fennimo {
namespace {

/// An expression, and the voices that go with it.
struct Expression {
  std::string_view animation;
  std::string_view voice;
  std::vector<int> takes;  ///< Numbered voices, one of which plays; none for a voice of its own.
};
// The order matters, because callers limit the choice to the first entries: with `choices` 2 only
// "smile_1" and "wink" can come up.
const Expression kExpressions[] = {
    {"smile_1", "sound_pimbo_happy_", {1, 3, 7, 8}}, {"wink", "sound_pimbo_happy_", {1, 5, 7, 8}},
    {"bye", "sound_pimbo_cheers_", {2, 3, 6}},       {"happy_2", "sound_pimbo_happy_", {7, 8}},
    {"raspberry", "sound_pimbo_raspberry", {}},      {"doubtful", "sound_pimbo_doubtful", {}},
    {"doubtful_2", "sound_pimbo_doubtful", {}},
};
static_assert(std::size(kExpressions) == kIdleExpressions);

std::string voiceOf(const Expression& expression) {
  // Without takes the name is complete, as in "sound_pimbo_doubtful.mp3"; otherwise the number
  // follows, as in "sound_pimbo_happy_7.mp3".
  if (expression.takes.empty()) return fmt::format("{}.mp3", expression.voice);
  return fmt::format("{}{}.mp3", expression.voice, randomOf(expression.takes));
}

}  // namespace

void playIdleExpression(skeleton::AnimationNode& skeleton, int choices) {
  // The clamp keeps the index inside the table: 0 or less still plays "smile_1", and more than 7
  // counts as 7.
  const Expression& expression = kExpressions[randomBelow(std::clamp(choices, 1, kIdleExpressions))];
  skeleton.play(BruminoObject::kBodyTrack, expression.animation,
                [&skeleton] { skeleton.loop(BruminoObject::kBodyTrack, "idle_breath"); });
  playSound(voiceOf(expression));
}

}  // namespace fennimo
