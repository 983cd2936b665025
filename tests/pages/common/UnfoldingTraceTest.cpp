// The tracing games whose path picture grows out of its top-right corner at each round.

#include <gmock/gmock.h>

#include "support/Game.h"
#include "templates/LineePage.h"

namespace fennimo {
namespace {

using namespace testing;

struct TracingGame {
  std::string world;
  int key;
};

class UnfoldingTrace : public TestWithParam<TracingGame> {};

// The growth used to take the picture's whole size as its start, so the path stood there at once.
TEST_P(UnfoldingTrace, GrowsFromNothingToWholeInASecondFromItsTopRightCorner) {
  Game game;
  game.enter(GetParam().world, GetParam().key);
  auto* page = game.page<LineePage>();
  ASSERT_NE(page, nullptr);
  ASSERT_FALSE(page->getTrattImageList().empty());
  Sprite& trace = *page->getTrattImageList().front();
  const Vec2 corner = trace.convertToWorldSpace(trace.getContentSize().at(1, 1));
  game.wait(0.1f);
  const float early = trace.getScale();
  game.wait(1);
  const float whole = trace.getScale();
  EXPECT_GT(whole, 0);
  EXPECT_LT(early, 0.2f * whole);
  EXPECT_EQ(trace.getAnchorPoint(), Vec2(1, 1));
  EXPECT_EQ(trace.convertToWorldSpace(trace.getContentSize().at(1, 1)), corner) << "the corner stays put";
  game.wait(0.5f);
  EXPECT_EQ(trace.getScale(), whole);
}

INSTANTIATE_TEST_SUITE_P(, UnfoldingTrace,
                         Values(TracingGame{"Dinosaurs", 4}, TracingGame{"Savana", 8},
                                TracingGame{"Jungle", 1}),
                         [](const auto& info) { return info.param.world; });

}  // namespace
}  // namespace fennimo
