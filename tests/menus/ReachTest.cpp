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

/// What takes a tap in a menu: all visible controls, and the skeletons that are mascots.
std::vector<Node*> controlsOf(WorldMenu& menu) {
  std::vector<Node*> controls(menu.getMascots().begin(), menu.getMascots().end());
  for (auto* object : findAll<PLOVA_TouchObject>(menu)) {
    if (object->isVisible() && !dynamic_cast<PLOVA_SwipeScroll*>(object->getParent()))
      controls.push_back(object);
  }
  return controls;
}

/// The first button of each key.
std::map<int, Node*> buttonsOf(WorldMenu& menu) {
  std::map<int, Node*> buttons;
  for (Node* control : controlsOf(menu)) {
    if (control->getTag() > 0) buttons.emplace(control->getTag(), control);
  }
  return buttons;
}

/// Whether nearly all of the button is on the screen.
bool isInView(const Node& button) {
  const Rect box = touchBox(button), window{{0, 0}, winSize()};
  return window.contains(box.middle() - box.size.at(0.45f, 0.45f)) &&
         window.contains(box.middle() + box.size.at(0.45f, 0.45f));
}

/// Whether a tap on the button's middle would hit no other key's.
bool isClear(WorldMenu& menu, const Node& button) {
  return std::ranges::none_of(controlsOf(menu), [&](const Node* other) {
    return other->getTag() != button.getTag() && touchBox(*other).contains(touchBox(button).middle());
  });
}

void dragIntoView(MenuGame& game, const Node& button) {
  const Size screen = winSize();
  for (int drags = 0; drags < 12 && !isInView(button); ++drags) {
    const float way = screen.width / 2 - touchBox(button).middle().x;
    game.pull(screen.at(0.5f, 0.97f), std::clamp(way, -0.45f * screen.width, 0.45f * screen.width));
    game.wait(1);  // For the spring at the map's ends.
  }
}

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
