// What the pages rely on in the sample pack's mascot, as the runtime reads it.

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <regex>

#include "PLOVA/Prelude.h"
#include "skeleton/AnimationNode.h"
#include "support/Stage.h"

namespace fennimo {
namespace {

RefPtr<skeleton::AnimationNode> load(const std::string& name) {
  return create<skeleton::AnimationNode>(name + ".skel", name + ".atlas");
}

TEST(MascotPack, EveryFileLoadsWithTheBonesThatPropsFollow) {
  Stage stage;
  // Accepts names such as skin_CERCHIO_Farm.atlas: a shape in capitals, then a world. Other
  // atlases in the pack are passed over.
  const std::regex mascotAtlas(R"(skin_[A-Z]+_\w+\.atlas)");
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Stage::samplePack())) {
    if (!std::regex_match(entry.path().filename().string(), mascotAtlas)) continue;
    SCOPED_TRACE(entry.path());
    ++files;
    // The stem drops ".atlas", and the loader adds both extensions again.
    const auto mascot = load(entry.path().stem());
    ASSERT_TRUE(mascot);
    for (const char* bone :
         {"root", "bone_muso", "bocca", "MANO DESTRA", "CAPPELLO", "braccio dx", "BAVAGLIO"}) {
      EXPECT_TRUE(mascot->hasBone(bone)) << bone;
    }
    EXPECT_FALSE(mascot->slotOutline("boundingbox").empty());
  }
  // Without this the test would pass on a folder where nothing matched.
  EXPECT_GT(files, 0);
}

/// The lowest and highest point of what the slots show, or of the one slot named.
std::pair<float, float> heightOf(const skeleton::AnimationNode& mascot, std::string_view only = {}) {
  // The limits start reversed, so the first point replaces both. If there is no point at all, they
  // stay reversed and the comparisons in the tests fail.
  float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
  for (const auto slot : mascot.slotNames()) {
    // With no name given, all slots but the bounding box count, as it isn't a picture; with a
    // name, only that slot does.
    if (only.empty() ? slot == "boundingbox" : slot != only) continue;
    for (const Vec2& point : mascot.slotOutline(slot))
      low = std::min(low, point.y), high = std::max(high, point.y);
  }
  return {low, high};
}

// Pages place a mascot by where it stands: its feet are the skeleton's origin, whatever its shape and skin.
TEST(MascotPack, EveryMascotStandsOnItsOrigin) {
  Stage stage;
  const std::regex mascotAtlas(R"(skin_[A-Z]+_\w+\.atlas)");
  for (const auto& entry : std::filesystem::directory_iterator(Stage::samplePack())) {
    if (!std::regex_match(entry.path().filename().string(), mascotAtlas)) continue;
    SCOPED_TRACE(entry.path());
    const auto mascot = load(entry.path().stem());
    ASSERT_TRUE(mascot);
    EXPECT_EQ(mascot->bonePosition("root"), Vec2(0, 0));
    const auto [bottom, top] = heightOf(*mascot, "boundingbox");
    EXPECT_NEAR(bottom, 0, 1);
    // Every mascot shares this height in skeleton units, so at a scale of 0.2 it stands about 366
    // high on the page.
    EXPECT_NEAR(top, 1829, 1);
  }
  // Each shape, dressed: the feet are its pictures' lowest point.
  for (const auto& [shape, skin] : {std::pair{"CERCHIO", "velociraptor"},
                                    {"QUADRATO", "t-rex"},
                                    {"TRIANGOLO", "dracorex"},
                                    {"ROMBO", "allodesmus"},
                                    {"ESAGONO", "mammut"}}) {
    SCOPED_TRACE(skin);
    const auto mascot = load(fmt::format("skin_{}_Dinosaurs", shape));
    ASSERT_TRUE(mascot);
    // The skin decides what the slots show, so it has to be set before measuring.
    mascot->setSkin(skin);
    const auto [feet, ears] = heightOf(*mascot);
    // Pictures are drawn less exactly than the bounding box, hence 40 units of leeway instead of
    // 1.
    EXPECT_NEAR(feet, 0, 40) << "the feet reach the ground, and no further";
    EXPECT_GT(ears, 1500);
  }
}

TEST(MascotPack, ARaisedHandStaysUpWhateverTheBodyDoes) {
  Stage stage;
  auto* mascot = stage.show(load("skin_CERCHIO_Farm"));
  // The arm plays on track 2 and the body on track 0, so the test shows that the higher track
  // keeps the hand while the body changes.
  mascot->play(2, "up_right_arm_1");
  stage.wait(1);
  for (const char* animation : {"idle_breath", "happy_2", "smile_1", "no", "bye"}) {
    mascot->play(0, animation);
    // Halfway through, a body animation is well under way, and would show if it pulled the hand
    // down.
    stage.wait(mascot->durationOf(animation) / 2);
    EXPECT_GT(mascot->bonePosition("MANO DESTRA").y, mascot->bonePosition("bocca").y + 200) << animation;
  }
}

TEST(MascotPack, LoweredArmsAreFreeToWaveAgain) {
  Stage stage;
  auto* mascot = stage.show(load("skin_CERCHIO_Farm"));
  // Lowering must not keep hold of the arm afterwards: the wave, on track 0, has to be able to
  // lift the hand above the mouth again.
  mascot->play(2, "down_arms");
  stage.wait(1);
  EXPECT_LT(mascot->bonePosition("MANO DESTRA").y, mascot->bonePosition("bocca").y);
  mascot->play(0, "bye");
  stage.wait(mascot->durationOf("bye") / 2);
  EXPECT_GT(mascot->bonePosition("MANO DESTRA").y, mascot->bonePosition("bocca").y);
}

TEST(MascotPack, ThePopLeavesNothingBehind) {
  Stage stage;
  auto* pop = stage.show(load("scoppio_cuoricioso"));
  pop->play(0, "animation");
  stage.wait(pop->durationOf("animation") / 2);
  EXPECT_FALSE(pop->slotOutline("ray 0").empty());
  // One and a half durations have now passed since the start, so the animation is over and no slot
  // may still show anything.
  stage.wait(pop->durationOf("animation"));
  for (const auto slot : pop->slotNames()) EXPECT_TRUE(pop->slotOutline(slot).empty()) << slot;
}

}  // namespace
}  // namespace fennimo
