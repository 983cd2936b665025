// Mascots that the pages stand on fixed places: their feet are on the place, and all of them in the window.

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

#include "core/mascot/BruminoObject.h"
#include "support/Game.h"

namespace fennimo {
namespace {

struct StandingMascot {
  const char* world;
  int key;
  Size window;
};

/// The box around what the mascot shows now, in the window's space.
Rect shownBox(const BruminoObject& mascot) {
  const Rect box = mascot.getSkeleton()->getBoundingBox();
  Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
  for (const Vec2& share : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
    const Vec2 corner = mascot.convertToWorldSpace(box.origin + box.size.at(share));
    low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
    high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
  }
  return {low, {high.x - low.x, high.y - low.y}};
}

class StandingMascots : public testing::TestWithParam<StandingMascot> {};

TEST_P(StandingMascots, StandWholeOnTheirPlace) {
  const auto& [world, key, window] = GetParam();
  Game game({.size = window});
  game.enter(world, key);
  ASSERT_TRUE(game.waitForInput());
  auto* page = game.page<PLOVA_PageLayer>();
  ASSERT_NE(page, nullptr);
  const auto mascots = findAll<BruminoObject>(*page);
  ASSERT_THAT(mascots, testing::SizeIs(1));
  const BruminoObject& mascot = *mascots.front();
  const Rect shown = shownBox(mascot);
  const float feet = mascot.getParent()->convertToWorldSpace(mascot.getPosition()).y;
  EXPECT_NEAR(shown.minY(), feet, 0.04f * shown.size.height) << "its feet are where the page stands it";
  EXPECT_GE(shown.minY(), 0);
  EXPECT_LE(shown.maxY(), window.height);
  EXPECT_GE(shown.minX(), 0);
  EXPECT_LE(shown.maxX(), window.width);
}

// The find pages of the t-rex, the allodesmus and the warthog stand theirs low on the picture; the eagle
// and the hyena stand high on pictures that wide windows crop at the top and bottom, the sabre-tooth at the
// start of its way.
INSTANTIATE_TEST_SUITE_P(
    , StandingMascots,
    testing::Values(StandingMascot{"Dinosaurs", 1, {2560, 1080}},
                    StandingMascot{"Dinosaurs", 2, {2560, 1080}}, StandingMascot{"Savana", 7, {2560, 1080}},
                    StandingMascot{"Dinosaurs", 1, {1024, 768}}, StandingMascot{"Savana", 7, {1560, 720}},
                    StandingMascot{"Jungle", 1, {2560, 1080}}, StandingMascot{"Jungle", 1, {1560, 720}},
                    StandingMascot{"Jungle", 1, {1024, 768}}, StandingMascot{"Savana", 14, {2560, 1080}},
                    StandingMascot{"Savana", 14, {1024, 768}}, StandingMascot{"Dinosaurs", 4, {2560, 1080}},
                    StandingMascot{"Dinosaurs", 4, {1560, 720}}, StandingMascot{"Dinosaurs", 4, {1024, 768}}),
    [](const auto& info) {
      return fmt::format("{}_{}_{}x{}", info.param.world, info.param.key, info.param.window.width,
                         info.param.window.height);
    });

}  // namespace
}  // namespace fennimo
