// What the pages rely on in the sample pack's mascot, as the runtime reads it.

#include <gtest/gtest.h>

#include <filesystem>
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
  const std::regex mascotAtlas(R"(skin_[A-Z]+_\w+\.atlas)");
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Stage::samplePack())) {
    if (!std::regex_match(entry.path().filename().string(), mascotAtlas)) continue;
    SCOPED_TRACE(entry.path());
    ++files;
    const auto mascot = load(entry.path().stem());
    ASSERT_TRUE(mascot);
    for (const char* bone :
         {"root", "bone_muso", "bocca", "MANO DESTRA", "CAPPELLO", "braccio dx", "BAVAGLIO"}) {
      EXPECT_TRUE(mascot->hasBone(bone)) << bone;
    }
    EXPECT_FALSE(mascot->slotOutline("boundingbox").empty());
  }
  EXPECT_GT(files, 0);
}

TEST(MascotPack, ARaisedHandStaysUpWhateverTheBodyDoes) {
  Stage stage;
  auto* mascot = stage.show(load("skin_CERCHIO_Farm"));
  mascot->play(2, "up_right_arm_1");
  stage.wait(1);
  for (const char* animation : {"idle_breath", "happy_2", "smile_1", "no", "bye"}) {
    mascot->play(0, animation);
    stage.wait(mascot->durationOf(animation) / 2);
    EXPECT_GT(mascot->bonePosition("MANO DESTRA").y, mascot->bonePosition("bocca").y + 200) << animation;
  }
}

TEST(MascotPack, LoweredArmsAreFreeToWaveAgain) {
  Stage stage;
  auto* mascot = stage.show(load("skin_CERCHIO_Farm"));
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
  stage.wait(pop->durationOf("animation"));
  for (const auto slot : pop->slotNames()) EXPECT_TRUE(pop->slotOutline(slot).empty()) << slot;
}

}  // namespace
}  // namespace fennimo
