// The letters games with a dictionary that holds words that are no words, and a letter of another alphabet.

#include <gmock/gmock.h>

#include "core/dictionary/DizionarioObj.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Label.h"
#include "pages/abc/Special2Page.h"
#include "pages/abc/Special3Page.h"
#include "pages/abc/Special4Page.h"
#include "support/Game.h"

namespace fennimo {
namespace {

using namespace testing;

/// The sample dictionary with an empty word, a word that is not UTF-8 and a Hebrew animal among the English.
void addOddWords(Game& game) {
  std::string dictionary = Files::read("dizionarioData.xml").value();
  const std::string english = R"(<parole language="en">)";
  dictionary.insert(dictionary.find(english) + english.size(),
                    "<parola key=\"NONE\" val=\"\" mp3=\"1\"/><parola key=\"BAD\" val=\"\xFF"
                    "ad\" mp3=\"1\"/><parola key=\"ABBA\" val=\"אבא\" cat=\"3\" mp3=\"1\"/>");
  game.addFixture("dizionarioData.xml", dictionary);
}

std::string alphabet() {
  std::string letters;
  for (char letter = 'A'; letter <= 'Z'; ++letter) letters += letter;
  return letters;
}

TEST(OddWords, TheLettersGamesDrawOnlyTheLettersOfTheMenu) {
  Game game;
  addOddWords(game);
  auto& tiles = game.open<Special2Page>("ABC", 28);
  EXPECT_THAT(takeBadAssets(), Contains("dizionarioData.xml"));
  std::string shown;
  for (const auto& tile : tiles.getAssObjectListB()) {
    for (const auto* label : tile->childrenOfType<Label>()) shown += label->getString();
  }
  EXPECT_EQ(shown, alphabet());

  // Each opening draws anew.
  for (int opening = 0; opening < 8; ++opening) {
    for (const auto& letters :
         {game.open<Special3Page>("ABC", 29).getLetters(), game.open<Special4Page>("ABC", 30).getLetters()}) {
      for (const std::string& letter : letters) EXPECT_THAT(alphabet(), HasSubstr(letter)) << opening;
    }
  }
}

}  // namespace
}  // namespace fennimo
