// Colouring the letter in the colour that the sequence's word names.

#include <gmock/gmock.h>

#include "PLOVA/host/Localization.h"
#include "PLOVA/layers/PLOVA_Balloon.h"
#include "engine/base/Log.h"
#include "pages/abc/Iniziale5Page.h"
#include "players/ColourByDotsPlayer.h"
#include "players/PaintPlayer.h"
#include "players/Playthrough.h"

namespace fennimo {
namespace {

using namespace testing;

// Checks the page that has a letter painted in the single colour its word names. Each test starts
// a Game, sets its letter and opens the page under kKey, apart from the one that calls the static
// colourOfWord with palettes made up on the spot. The parameterized test takes its letters from
// the dictionary and lets playThrough finish the page, while the last test paints dot by dot to
// see the order of what follows the final dot. The letter has to be set before the page is
// entered.
constexpr int kKey = 10;

/// The letters that have a colour word in the voices' language.
std::string lettersWithColours() {
  auto& dictionary = DizionarioObj::sharedInstance();
  dictionary.loadConfiguration();
  std::string letters;
  for (const LetteraObj& letter : dictionary.getList_LettereObj()) {
    if (letter.getRandomParola({.cat = enParolaObjCategory::Colour})) letters += letter.getLettera();
  }
  return letters;
}

class ColourTheLetterIn : public TestWithParam<std::string_view> {};

TEST_P(ColourTheLetterIn, IsFinishedInTheWordsColourWithTheLetterSounded) {
  const std::string language(GetParam());
  Game game({.language = language});
  const std::string letters = lettersWithColours();
  // With no letters the loop below would run zero times and the test would pass without playing a
  // page.
  ASSERT_THAT(letters, Not(IsEmpty()));
  // English plays each letter found, the other languages two at most. Taking the substring is fine
  // for a single letter too, as substr cuts the count to what is there.
  for (const char letter : language == "en" ? letters : letters.substr(0, 2)) {
    game.letter = letter;
    game.enter("ABC", kKey);
    const auto* page = game.page<Iniziale5Page>();
    ASSERT_NE(page, nullptr) << letter;
    const std::string word = page->getWord().getKey();
    ASSERT_THAT(page->getPalette(), SizeIs(1));
    EXPECT_EQ(page->getPalette().front().tagText, word);
    // Drops what was heard on entering and for earlier letters, so that the checks below count
    // only this playthrough.
    game.sounds.clear();
    EXPECT_EQ(playThrough(game, {"ABC", kKey, scenes::kIniziale5, ""}), "") << letter;
    EXPECT_THAT(game.sounds.played(), IsSupersetOf({fmt::format("LET_{}_FON_{}.mp3", letter, language),
                                                    fmt::format("{}_{}.mp3", word, language)}));
    EXPECT_EQ(game.sounds.count("NUM_"), 0);
  }
  EXPECT_THAT(takeBadAssets(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, ColourTheLetterIn, ValuesIn(kAudioLanguages),
                         [](const auto& info) { return std::string(info.param); });

TEST(ColourTheLetter, TakesTheColourTaggedWithTheWordOrElseTheFirst) {
  // Two entries are enough to tell a match from the fallback: BLUE is second, so getting blue
  // proves the tag was found, while red for GREEN proves the first entry was taken. The key "blue"
  // shows that case does not matter, and an empty palette gives no colour.
  const Palette palette{{{255, 0, 0}, 0, "RED"}, {{0, 0, 255}, 0, "BLUE"}};
  const struct {
    Palette palette;
    std::string key;
    std::optional<Color> colour;
  } cases[] = {
      {palette, "BLUE", Color{0, 0, 255}},
      {palette, "blue", Color{0, 0, 255}},
      {palette, "GREEN", Color{255, 0, 0}},  // no colour of its own: the first
      {{}, "BLUE", std::nullopt},
  };
  for (const auto& [colours, key, colour] : cases) {
    const auto found = Iniziale5Page::colourOfWord(colours, key);
    EXPECT_EQ(found ? std::optional(found->color) : std::nullopt, colour) << key;
  }
}

TEST(ColourTheLetter, AWordMissingFromThePaletteIsPaintedInItsFirstColour) {
  Game game;
  game.letter = "R";
  constexpr Color kTeal{20, 184, 166};
  // The palette has to be in place before the page opens. Neither TEAL nor LIME is the word for R,
  // so the page falls back to the first entry, teal.
  game.addFixture("imageData_ABC.xml",
                  "<data><palette><color tag='TEAL' r='20' g='184' b='166'/>"
                  "<color tag='LIME' r='132' g='204' b='22'/></palette></data>");
  auto& page = game.open<Iniziale5Page>("ABC", kKey);
  EXPECT_EQ(page.getCurrentColor(), kTeal);
  const auto jobs = areasToColour(page.getPicture());
  ASSERT_THAT(jobs, Not(IsEmpty()));
  for (const ColourJob& job : jobs) EXPECT_EQ(job.color, kTeal);
  EXPECT_EQ(playThrough(game, {"ABC", kKey, scenes::kIniziale5, ""}), "");
}

TEST(ColourTheLetter, ReportsTheEndAtOnceAndCelebratesOnceTheColourIsNamed) {
  Game game;
  game.letter = "B";
  auto& page = game.open<Iniziale5Page>("ABC", kKey);
  const std::string word = page.getWord().getKey();
  // The limit of 100 moves keeps a picture that is not getting finished from looping forever; the
  // assertion after it then fails.
  for (int move = 0; move < 100 && !page.getPicture().isShowingFinal(); ++move) colourOneDot(game, page);
  ASSERT_TRUE(page.getPicture().isShowingFinal());
  EXPECT_TRUE(game.hasReportedEnd());
  EXPECT_EQ(game.sounds.count("puff"), 1);
  EXPECT_THAT(page.childrenOfType<PLOVA_Balloon>(), IsEmpty());

  // The finished letter is only to be looked at.
  game.sounds.clear();
  game.tap(page.getPicture().paper().getWorldBoundingBox().middle());
  EXPECT_EQ(game.sounds.count("squish_"), 0);

  // The end was reported before this balloon came up, so the host does not wait for the
  // celebration. The word is spoken by the time the balloon shows, and the dance follows within
  // three seconds.
  ASSERT_TRUE(game.waitUntil([&] { return !page.childrenOfType<PLOVA_Balloon>().empty(); }, 10));
  EXPECT_THAT(game.sounds.played(), Contains(fmt::format("{}_en.mp3", word)));
  EXPECT_TRUE(game.waitUntil([&] { return page.getMascot()->getState() == INPUT_DANCE1; }, 3));
}

}  // namespace
}  // namespace fennimo
