// The initial-letter games that sound the letter as it is found, played to their end in every voice language.

#include <gmock/gmock.h>

#include "PLOVA/host/Localization.h"
#include "core/SceneTypes.h"
#include "engine/base/Log.h"
#include "players/Playthrough.h"

namespace fennimo {
namespace {

using namespace testing;

// Plays two initial-letter games from entry to end in each voice language, with a few letters per
// game. Each row of kGames gives the key to enter, the scene type that must then show, and the
// letters; Combine pairs each row with each language, and one Game serves all letters of a pair.
struct InitialGame {
  int key;
  int sceneType;
  std::vector<const char*> letters;
};

const InitialGame kGames[] = {
    {8, scenes::kIniziale3, {"A", "Q"}},
    {11, scenes::kIniziale6, {"E", "W"}},
};

class InitialGameIn : public TestWithParam<std::tuple<InitialGame, std::string_view>> {};

TEST_P(InitialGameIn, IsPlayedToTheEndWithTheLetterSounded) {
  const auto& [initial, code] = GetParam();
  const std::string language(code);
  Game game({.language = language});
  for (const char* letter : initial.letters) {
    game.letter = letter;
    game.enter("ABC", initial.key);
    ASSERT_TRUE(game.isShowing(initial.sceneType)) << letter;
    EXPECT_EQ(playThrough(game, {"ABC", initial.key, initial.sceneType, ""}), "") << letter;
    // The sounds are not cleared between letters, but the file name holds the letter, so each
    // count stands alone.
    EXPECT_GT(game.sounds.count(fmt::format("LET_{}_FON_{}.mp3", letter, language)), 1) << letter;
  }
  EXPECT_THAT(takeBadAssets(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, InitialGameIn, Combine(ValuesIn(kGames), ValuesIn(kAudioLanguages)),
                         [](const auto& info) {
                           // Names come out like ABC_8_en. They must differ within the suite,
                           // which holds as long as no two rows of kGames share a key.
                           return fmt::format("ABC_{}_{}", std::get<0>(info.param).key,
                                              std::get<1>(info.param));
                         });

}  // namespace
}  // namespace fennimo
