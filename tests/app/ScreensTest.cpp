// What must hold for every screen of the scene table. A new page joins by getting a row there.

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "players/Monkey.h"
#include "players/Playthrough.h"
#include "support/DamagedPack.h"

namespace fennimo {
namespace {

using testing::AnyOfArray;
using testing::Contains;
using testing::IsEmpty;

std::string nameOf(const testing::TestParamInfo<Screen>& info) { return info.param.name(); }

/// The first screen of each page class in each world: the others differ only in their pictures.
std::vector<Screen> screensOfEachKind() {
  std::vector<Screen> screens;
  std::set<std::pair<std::string, int>> seen;
  for (const Screen& screen : allScreens()) {
    if (seen.emplace(screen.world, screen.sceneType).second) screens.push_back(screen);
  }
  return screens;
}

class EveryScreen : public testing::TestWithParam<Screen> {};
class EveryKindOfScreen : public testing::TestWithParam<Screen> {};

TEST_P(EveryScreen, IsPlayedToItsEnd) {
  const Screen& screen = GetParam();
  // The keys take turns with the window's shapes; the tour tries every pair.
  constexpr Size kWindows[] = {{1024, 768}, {1280, 720}, {1280, 800}, {1560, 720}, {2560, 1080}};
  Game game({.size = kWindows[screen.key % std::size(kWindows)]});
  game.enter(screen.world, screen.key);
  EXPECT_EQ(playThrough(game, screen), "");
  EXPECT_THAT(takeBadAssets(), IsEmpty());
  Director::instance().shutDown();
  EXPECT_EQ(Node::liveCount(), 0) << "nodes have leaked";
}

TEST_P(EveryKindOfScreen, SurvivesTheMonkey) {
  const Screen& screen = GetParam();
  Game game;
  game.enter(screen.world, screen.key);
  EXPECT_EQ(Monkey(game, screen.sceneType).maul(screen, 20), "");
}

/// Pokes at a screen whose data is unsound, which must not keep the child from the hub.
void expectAWayOut(Game& game, const Screen& screen) {
  game.enter(screen.world, screen.key);
  ASSERT_NE(game.page(), nullptr);
  EXPECT_EQ(Monkey(game, screen.sceneType).maul(screen, 5), "");
}

/// Gives `rewrite` the name of each XML file of the sample pack.
void forEachDataFile(const std::function<void(const std::string&)>& rewrite) {
  for (const auto& file : std::filesystem::directory_iterator(Stage::samplePack())) {
    if (file.path().extension() == ".xml") rewrite(file.path().filename());
  }
}

TEST_P(EveryScreen, CanBeLeftWithoutData) {
  Game game;
  forEachDataFile([&](const std::string& name) { game.addFixture(name, ""); });
  expectAWayOut(game, GetParam());
}

TEST_P(EveryScreen, CanBeLeftWithDataCutInHalf) {
  Game game;
  forEachDataFile([&](const std::string& name) {
    const std::string whole = Files::read(name).value();
    game.addFixture(name, whole.substr(0, whole.size() / 2));
  });
  expectAWayOut(game, GetParam());
}

TEST_P(EveryScreen, CanBeLeftWithADamagedPack) {
  constexpr std::uint32_t kDamage = 15;
  const Screen& screen = GetParam();
  Game game;
  const std::set<std::string> damaged = damageSamplePack(game, kDamage + screen.sceneType);
  takeBadAssets();
  expectAWayOut(game, screen);
  EXPECT_THAT(takeBadAssets(), Contains(AnyOfArray(damaged))) << "no damaged file was named";
}

INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::ValuesIn(allScreens()), nameOf);
INSTANTIATE_TEST_SUITE_P(, EveryKindOfScreen, testing::ValuesIn(screensOfEachKind()), nameOf);

}  // namespace
}  // namespace fennimo
