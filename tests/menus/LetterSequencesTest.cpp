// A child's way through a letter: a tap on its hero in the letters' menu, its four games played to their end
// by touches alone, and the menu back. Every letter in English, and three in each other voice language.

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <set>

#include "PLOVA/host/Localization.h"
#include "core/SceneTypes.h"
#include "core/World.h"
#include "core/dictionary/DizionarioObj.h"
#include "engine/base/Log.h"
#include "menus/MenuGame.h"
#include "players/Playthrough.h"

namespace fennimo {
namespace {

using namespace testing;

constexpr int kGamesOfALetter = 4;

struct Walk {
  std::string language;
  char letter;
};

void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.language << " " << walk.letter; }

std::vector<Walk> walks() {
  std::vector<Walk> all;
  for (char letter = 'A'; letter <= 'Z'; ++letter) all.push_back({"en", letter});
  // Three neighbours in each other language, so that the languages between them pass every letter but two.
  for (int other = 1; other < std::ssize(kAudioLanguages); ++other) {
    for (int next = 0; next < 3; ++next)
      all.push_back(
          {std::string(kAudioLanguages[other]), static_cast<char>('A' + (3 * (other - 1) + next) % 26)});
  }
  return all;
}

/// The keys that may come at each place of a letter's sequence. A round letter writes on the second game's
/// curved tracks.
std::vector<std::set<int>> keysOfTheSequence(char letter) {
  const bool round = std::string_view("BCDGJOPQRSU").find(letter) != std::string_view::npos;
  return {{1}, round ? std::set{2, 3} : std::set{4, 5}, {6, 7, 8, 9, 10, 11}, {12, 13, 14, 15}};
}

class SequenceOfALetter : public TestWithParam<Walk> {};

TEST_P(SequenceOfALetter, IsPlayedFromTheMenuToItsEndByTouchesAlone) {
  const auto& [language, letter] = GetParam();
  // The letters take turns with the window's shapes, which change how far the map must be dragged.
  constexpr Size kWindows[] = {{1024, 768}, {1280, 720}, {1280, 800}, {1560, 720}};
  Game game({.size = kWindows[letter % 4], .language = language});
  GameManager& manager = GameManager::sharedInstance();
  const World& world = *findWorld("ABC");
  manager.setMainPageCreated(true);
  game.enter("ABC", 0);
  ASSERT_TRUE(game.waitForInput());
  game.wait(4);  // The map pans to the start of the alphabet first.

  auto* menu = game.page<WorldMenu>();
  ASSERT_NE(menu, nullptr);
  const int key = letter - 'A' + 1;
  const RefPtr<Node> hero = buttonsOf(*menu).at(key);
  dragIntoView(game, *hero);
  ASSERT_TRUE(game.waitUntil([&] { return isInView(*hero) && isClear(*menu, *hero); }, 60));
  game.tap(touchBox(*hero).middle());

  const auto keys = keysOfTheSequence(letter);
  for (int played = 0; played < kGamesOfALetter; ++played) {
    SCOPED_TRACE(fmt::format("game {} of the sequence", played + 1));
    ASSERT_TRUE(game.waitUntil([&] { return !game.isShowing(world.menu); }, 10)) << "no game opened";
    ASSERT_TRUE(game.waitForInput());
    ASSERT_EQ(manager.getCurrentLettera()->getLettera(), std::string(1, letter));
    EXPECT_THAT(keys[played], Contains(manager.getKey()));
    ASSERT_TRUE(game.isShowing(world.sceneOf(manager.getKey())));
    ASSERT_EQ(playToTheNextPage(game), "") << "key " << manager.getKey();
  }
  ASSERT_TRUE(game.waitForInput());
  EXPECT_TRUE(game.isShowing(world.menu)) << "the letters' menu did not return";
  EXPECT_THAT(manager.getListFounded(), Contains(key));
  EXPECT_THAT(takeBadAssets(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, SequenceOfALetter, ValuesIn(walks()), [](const auto& info) {
  return fmt::format("{}_{}", info.param.language, info.param.letter);
});

}  // namespace
}  // namespace fennimo
