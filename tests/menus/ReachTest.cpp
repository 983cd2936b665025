// A child's whole way with nothing but a finger: from the hub into each world, into each of its games, and
// back.

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "core/World.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "menus/MenuGame.h"

namespace fennimo {
namespace {

using Keys = std::vector<int>;

/// The keys of inclusive ranges.
Keys keysIn(std::initializer_list<std::pair<int, int>> ranges) {
  Keys keys;
  for (const auto& [first, last] : ranges) {
    for (int key = first; key <= last; ++key) keys.push_back(key);
  }
  return keys;
}

/// Four keys of every twelve belong to each of the ocean world's three menus.
Keys oceanKeys(int menu) {
  Keys keys = keysIn({{1, 72}});
  std::erase_if(keys, [&](int key) { return (key - 1) % 12 / 4 != menu; });
  return keys;
}

struct Slot {
  std::string world;
  Keys keys;
};

/// In the order of the carousel.
const std::vector<Slot> kSlots = {
    {"Jungle", keysIn({{1, 16}})},
    {"Restaurant", keysIn({{1, 16}})},
    {"Farm", keysIn({{1, 16}})},
    {"Numbers", keysIn({{1, 16}})},
    {"PuzzleColors", keysIn({{13, 24}})},
    {"PuzzleColors", keysIn({{1, 12}})},
    {"PuzzleColors", keysIn({{37, 48}})},
    {"PuzzleColors", keysIn({{25, 36}})},
    {"Savana", keysIn({{1, 16}})},
    {"Dinosaurs", keysIn({{1, 14}, {20, 20}, {30, 30}})},
    {"ABC", keysIn({{1, 31}})},
    {"Tasselo", oceanKeys(0)},
    {"Tasselo", oceanKeys(1)},
    {"Tasselo", oceanKeys(2)},
};

class EveryGameButton : public testing::TestWithParam<std::tuple<int, Size>> {};

TEST_P(EveryGameButton, IsReachedFromTheHubAndLaunchesItsGame) {
  const auto [number, size] = GetParam();
  const Slot& slot = kSlots[number];
  const World& world = *findWorld(slot.world);
  MenuGame game(size);

  game.openHub();
  for (int swipes = 0; swipes < number; ++swipes) {
    game.drag(size.at(0.7f, 0.5f), size.at(0.4f, 0.5f));
    game.wait(0.5f);
  }
  game.tap(size.middle());
  ASSERT_TRUE(game.waitForNextPage());
  ASSERT_TRUE(game.isShowing(world.menu));
  EXPECT_EQ(game.host.screens().back(), "MainPage " + slot.world);
  game.wait(3);  // A map pans first.

  Keys keys;
  for (const auto& [key, button] : buttonsOf(game.menu())) keys.push_back(key);
  ASSERT_EQ(keys, slot.keys);

  for (const int key : keys) {
    SCOPED_TRACE(fmt::format("key {}", key));
    const Node& button = *buttonsOf(game.menu()).at(key);
    // Walkers may have to step out of each other's way, or back into view.
    const auto canBeTapped = [&] { return isInView(button) && isClear(game.menu(), button); };
    dragIntoView(game, button);
    ASSERT_TRUE(game.waitUntil(canBeTapped, 60));
    game.tap(touchBox(button).middle());
    ASSERT_TRUE(game.waitForNextPage());

    // A letter starts a sequence, whose first game has a key of its own.
    const bool isLetter = slot.world == "ABC" && key <= 26;
    EXPECT_EQ(isLetter ? game.manager.getListFounded().back() : game.manager.getKey(), key);
    EXPECT_EQ(game.launched(), world.sceneOf(game.manager.getKey()));
    game.pressBack();
    ASSERT_TRUE(game.waitForNextPage());
    ASSERT_TRUE(game.isShowing(world.menu));
  }

  game.tap(*game.shown("btn_back.png"));
  ASSERT_TRUE(game.waitForNextPage());
  ASSERT_TRUE(game.isShowing(scenes::kHub));
  EXPECT_EQ(game.page<mainPageLayer>()->getCarousel().getCurrentSlotId(), number);
  EXPECT_EQ(game.touchesOutsideWindow(), 0);
  EXPECT_THAT(takeBadAssets(), testing::IsEmpty());
}

std::string nameOf(const testing::TestParamInfo<std::tuple<int, Size>>& info) {
  const auto [number, size] = info.param;
  return fmt::format("Slot{}_{}_{}x{}", number, kSlots[number].world, size.width, size.height);
}

INSTANTIATE_TEST_SUITE_P(, EveryGameButton,
                         testing::Combine(testing::Range<int>(0, kSlots.size()),
                                          testing::Values(Size{1024, 768}, Size{1280, 800}, Size{1280, 720},
                                                          Size{1560, 720})),
                         nameOf);

}  // namespace
}  // namespace fennimo
