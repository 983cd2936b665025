// Games whose pieces all go into one picture, the oven or the cart: without it no round can be shown, and the
// game ends by itself and leads back to its menu.

#include <gmock/gmock.h>

#include "core/GameManager.h"
#include "support/Game.h"

namespace fennimo {
namespace {

struct Holder {
  const char* world;
  int key;
  const char* picture;
};

class WithoutItsHolder : public testing::TestWithParam<Holder> {};

TEST_P(WithoutItsHolder, AGameEndsByItselfAndLeadsBackToItsMenu) {
  Game game;
  game.addFixture(GetParam().picture, "no picture");
  game.enter(GetParam().world, GetParam().key);
  ASSERT_TRUE(game.waitForInput());
  EXPECT_TRUE(game.waitUntil([&] { return game.hasReportedEnd(); }, 1));
  EXPECT_TRUE(
      game.waitUntil([&] { return game.isShowing(GameManager::sharedInstance().getMainScene()); }, 60));
}

INSTANTIATE_TEST_SUITE_P(Pages, WithoutItsHolder,
                         testing::Values(Holder{"Restaurant", 8, "for_cuo_muratura.png"},
                                         Holder{"Farm", 9, "log_cani_carretto.png"}),
                         [](const auto& info) { return std::string(info.param.world); });

}  // namespace
}  // namespace fennimo
