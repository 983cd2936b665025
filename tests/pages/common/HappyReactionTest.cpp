/*
 * Draws the mascot's happy reaction many times and compares the pairs of animation and voice with
 * a table written out here. It then plays one reaction on stage to see what the body does when the
 * end is reported.
 */
#include "pages/common/HappyReaction.h"

#include <gmock/gmock.h>

#include <set>

#include "core/effects/Mascots.h"
#include "support/Game.h"

namespace fennimo {
namespace {

using namespace testing;

TEST(HappyReaction, PairsEachAnimationWithItsOwnVoicesAndBreathesAgainBeforeItsEnd) {
  Game game;
  const auto mascot = makeMascot("skin_ROMBO_Dinosaurs.skel", "skin_ROMBO_Dinosaurs.atlas", "oviraptor");
  skeleton::AnimationNode& skeleton = *mascot->getSkeleton();

  using Turn = std::pair<std::string, std::string>;
  std::set<Turn> seen;
  // All 13 pairs of the table must turn up and no others, so the draws far outnumber them.
  for (int i = 0; i < 400; ++i) {
    playHappyReaction(skeleton);
    seen.emplace(skeleton.currentAnimation(BruminoObject::kBodyTrack), game.sounds.played().back());
  }
  const auto voice = [](int n) { return fmt::format("sound_pimbo_happy_{}.mp3", n); };
  std::set<Turn> table;
  for (int n : {6, 7, 8}) table.emplace("happy_1", voice(n));
  for (int n : {7, 8}) table.emplace("happy_2", voice(n));
  for (int n : {2, 3, 4, 5}) table.emplace("happy_3", voice(n));
  for (int n : {1, 5, 7, 8}) table.emplace("wink", voice(n));
  EXPECT_EQ(seen, table);

  // On stage the animation advances, which the end callback depends on.
  game.show(mascot);
  bool ended = false;
  playHappyReaction(skeleton, [&] {
    // Checked inside the callback, as breathing must already have resumed by then.
    EXPECT_EQ(skeleton.currentAnimation(BruminoObject::kBodyTrack), "idle_breath");
    ended = true;
  });
  EXPECT_TRUE(game.waitUntil([&] { return ended; }, 4));
}

}  // namespace
}  // namespace fennimo
