/*
 * Checks how the game manager turns a world's name and a key into a scene, what it falls back on
 * when a page can't be built, and how it draws a random sequence of games. The manager is a single
 * shared object, so its game name, key and page table outlast a test. That is why the tests that
 * use it set the game name before they ask for anything.
 */
#include "core/GameManager.h"

#include <gmock/gmock.h>

#include <set>

#include "PLOVA/layers/PLOVA_PageLayer.h"
#include "PLOVA/promo/PLOVA_AdvManager.h"
#include "core/World.h"
#include "support/Game.h"

namespace fennimo {
namespace {

GameManager& manager() { return GameManager::sharedInstance(); }

TEST(GameManager, KeysLeadToTheirWorldsGames) {
  // Besides ordinary keys, the rows hold the edges of ranges and the gaps between them. In
  // Dinosaurs 14 gives 91 but 15 gives 0, and 20 gives 95. Tasselo differs from the rest: its keys
  // 0 and 73 give its own menu, 118, instead of 0.
  const struct {
    const char* world;
    int menu;
    std::vector<std::pair<int, int>> sceneByKey;
  } cases[] = {
      {"Restaurant", 2, {{1, 11}, {2, 10}, {12, 9}, {16, 1}, {17, 0}}},
      {"Farm", 15, {{-1, 0}, {0, 0}, {4, 25}, {12, 26}, {13, 1}, {17, 0}}},
      {"Jungle", 28, {{3, 35}, {12, 30}, {16, 1}}},
      {"Numbers", 41, {{1, 54}, {16, 50}, {17, 0}}},
      {"PuzzleColors", 58, {{12, 59}, {13, 60}, {36, 61}, {48, 62}, {49, 0}}},
      {"Savana", 63, {{1, 64}, {16, 77}, {17, 0}}},
      {"Dinosaurs", 80, {{14, 91}, {15, 0}, {20, 95}, {21, 0}, {30, 96}, {31, 0}}},
      {"ABC", 97, {{15, 112}, {16, 0}, {27, 113}, {31, 117}, {32, 0}}},
      {"Tasselo", 118, {{0, 118}, {13, 123}, {25, 121}, {48, 124}, {49, 120}, {72, 122}, {73, 118}}},
      {"Fennimo", 0, {{1, 0}}},
  };
  for (const auto& [world, menu, sceneByKey] : cases) {
    manager().setGameName(world);
    EXPECT_EQ(manager().getMainScene(), menu) << world;
    for (auto [key, scene] : sceneByKey)
      EXPECT_EQ(manager().getSceneByKey(key), scene) << world << " " << key;
  }
}

TEST(GameManager, EverySceneTypeCanBeReached) {
  std::set<int> reached;
  for (const World& world : worlds()) {
    reached.insert(world.menu);
    reached.insert(world.games.begin(), world.games.end());
  }
  // The set counts a scene once even if several worlds lead to it.
  EXPECT_EQ(reached.size(), 125u);
}

// The tag is a template argument so that each instance is a plain function without parameters,
// usable as a table entry. The tests recognise the page by it.
template <int kTag>
RefPtr<PLOVA_PageLayer> taggedPage() {
  const auto page = create<PLOVA_PageLayer>();
  page->setTag(kTag);
  return page;
}

TEST(GameManager, AGameThatCannotBeBuiltLeadsToTheMenuOrTheHub) {
  Game game;
  // Static, so the table outlives the test just as the shared manager does.
  static const GameManager::Page pages[] = {
      {.type = scenes::kHub, .create = taggedPage<0>},
      {.type = scenes::kFarmMenu, .create = taggedPage<15>},
      {.type = scenes::kAssociationCaneColore, .create = taggedPage<16>},
      {.type = scenes::kRunnerFarm, .create = [] { return RefPtr<PLOVA_PageLayer>(); }},
  };
  manager().setPages(pages);
  const auto pageOf = [](int type) { return manager().getScene(type, true)->getChildren().at(0)->getTag(); };

  manager().setGameName("Farm");
  EXPECT_EQ(pageOf(scenes::kAssociationCaneColore), 16);
  // The runner's entry builds nothing and the next type has no entry at all; both end at the Farm
  // menu. Jungle has no menu in the table either, so it drops through to the hub.
  EXPECT_EQ(pageOf(scenes::kRunnerFarm), 15);
  EXPECT_EQ(pageOf(scenes::kPioggiaUova), 15);
  manager().setGameName("Jungle");
  EXPECT_EQ(pageOf(scenes::kRunnerJungle), 0);
  EXPECT_FALSE(manager().getScene(125, true));
  EXPECT_FALSE(manager().getScene(-1, true));
}

TEST(GameManager, ASequenceHasOtherKeysOnceEachAndEndsAtTheMenu) {
  Game game;
  manager().setGameName("PuzzleColors");
  const int length = PLOVA_AdvManager::sharedInstance().getConfigSequenceCount();
  ASSERT_GT(length, 1);

  std::set<int> everDrawn;
  for (int round = 0; round < 300; ++round) {
    manager().createSequenceScenes(5);
    std::set<int> keys;
    for (int i = 0; i < length; ++i) {
      // Asking for the next scene must not advance the sequence; only going there does, and it
      // sets the matching key.
      const int announced = manager().getIdNextSequenceScene();
      EXPECT_EQ(manager().gotoIdNextSequenceScene(), announced);
      EXPECT_EQ(manager().getSceneByKey(manager().getKey()), announced);
      keys.insert(manager().getKey());
    }
    EXPECT_EQ(std::ssize(keys), length);
    // Merging moves keys out of the round's set, so its size has to be checked first.
    everDrawn.merge(keys);

    const int lastKey = manager().getKey();
    // Past the end comes the menu, and the key stays that of the last game.
    EXPECT_EQ(manager().gotoIdNextSequenceScene(), scenes::kPuzzleColorsMenu);
    EXPECT_EQ(manager().getKey(), lastKey);
  }
  // The keys 1 to 32 without the excluded 5 leave 31.
  EXPECT_EQ(everDrawn.size(), 31u);
  EXPECT_THAT(everDrawn, testing::Each(testing::AllOf(testing::Ge(1), testing::Le(32), testing::Ne(5))));
}

}  // namespace
}  // namespace fennimo
