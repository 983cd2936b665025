/*
 * Checks how the dictionary files words under letters, draws them for games and speaks phrases,
 * first with a small made-up file and then with the sample assets. The Dictionary fixture puts its
 * XML in place, sets the game name and loads; its tests then look at the letters, at drawn words,
 * at the sounds played or at the sequence of keys that the GameManager walks through. Dictionary
 * and manager are shared instances, so after a change of data or language a test has to load again
 * before it asks for anything. The Spelling tests need neither of them.
 */
#include <gmock/gmock.h>

#include <set>

#include "PLOVA/host/Localization.h"
#include "core/GameManager.h"
#include "core/dictionary/DizionarioObj.h"
#include "core/dictionary/Spelling.h"
#include "core/mascot/BruminoObject.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "support/Game.h"

namespace fennimo {
namespace {

using namespace testing;
using enum enParolaObjCategory;

// Several entries are there to be passed over: "boa" is not voiced (mp3="2"), "eleven" has 11
// letters and yields no letter C, and "aether" is not filed under A. "ten" has exactly 10 letters
// but 13 bytes, so a length counted in bytes would shut it out.
constexpr char kData[] = R"(<data>
  <parole language="it">
    <parola key="banana" val="Banana" mp3="1"/>
    <parola key="blu" val="Blu" cat="4" mp3="1"/>
    <parola key="bue" val="Bue" cat="3" mp3="1" lin="1"/>
    <parola key="boa" val="Boa" cat="3" mp3="2" lin="1"/>
    <parola key="ape" val="ape" mp3="1"/>
    <parola key="ten" val="Àbcdéfghìj" mp3="1"/>
    <parola key="eleven" val="Coccodrillo" mp3="1"/>
    <parola key="aether" val="Æther" mp3="1"/>
  </parole>
  <parole language="zh"><parola key="zhu" val="Zhu" mp3="1"/></parole>
  <nomi><nome key="9" val="Bob"/><nome key="2" val="Bice"/><nome key="1" val="Àda"/><nome key="3" val="Cleo"/></nomi>
  <frasi language="default">
    <frase id="1"><t>#lettera1</t>Bravo<t>#parola</t><t>#nome</t><t>#lettera2</t></frase>
    <frase id="1"><t>Again</t></frase>
  </frasi>
  <frasi language="oriental"><frase id="1"><t>East</t></frase></frasi>
</data>)";

class Dictionary : public Test {
 protected:
  // The text must be in place before the load, which reads it.
  Dictionary() {
    game.addFixture("dizionarioData.xml", kData);
    manager.setGameName("ABC");
    dictionary.loadConfiguration();
  }

  std::vector<std::string> initials() const {
    std::vector<std::string> found;
    for (const LetteraObj& letter : dictionary.getList_LettereObj()) found.push_back(letter.getLettera());
    return found;
  }

  /// Runs `phrase` to its end and gives what was heard.
  std::vector<std::string> heard(ActionPtr phrase) {
    // The call at the end of the sequence sets the flag, so even a phrase without a sound is seen
    // to finish. The sounds are cleared first, so those of an earlier phrase do not count.
    bool over = false;
    game.sounds.clear();
    game.show(create<Node>())->runAction(sequence(std::move(phrase), call([&] { over = true; })));
    EXPECT_TRUE(game.waitUntil([&] { return over; }));
    return game.sounds.played();
  }

  /// Plays the letter's sequence through and gives its keys.
  std::vector<int> keysOfSequence(const std::string& letter) {
    // Goes from scene to scene until the manager leads back to the menu, and reads the key at each
    // stop.
    manager.createSequenceScenes(dictionary.getLetteraObj(letter));
    std::vector<int> keys;
    while (manager.gotoIdNextSequenceScene() != scenes::kABCMenu) keys.push_back(manager.getKey());
    return keys;
  }

  // Declared first, so that the game is set up before the two shared instances are fetched.
  Game game{{.language = "it"}};
  GameManager& manager = GameManager::sharedInstance();
  DizionarioObj& dictionary = DizionarioObj::sharedInstance();
};

TEST(Spelling, FilesAWordUnderItsPlainInitial) {
  // There are three outcomes: a letter, an empty text for an empty word or broken UTF-8, and no
  // value for a character that has no plain initial here, such as Œ. The accent goes but the case
  // stays, so "émail" gives a small e.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"Élan", "E"}, {"émail", "e"}, {"Ñandú", "N"}, {"ðe", "O"}, {"Яблоко", "Я"}, {"猫", "猫"},
      {"", ""},      {"A\x80", ""},  {"\xFF", ""},   {"Ça", {}},  {"Œuf", {}},     {"ße", {}}};
  for (const auto& [word, initial] : cases) EXPECT_EQ(initialOf(word), initial) << word;
  EXPECT_EQ(inCapitals("città straße ÿ я"), "CITTÀ STRAßE ÿ я");
}

TEST(Spelling, WritesCapitalsByteByByte) {
  EXPECT_EQ(inCapitals("obj_mela"), "OBJ_MELA");
  // In UTF-8 ç is C3 A7; taking 0x20 from the second byte gives C3 87, which is Ç.
  EXPECT_EQ(inCapitals("Maçã"), "MAÇÃ");
  // As the world has always written them: the bytes after the small letters shift too, and so does an
  // accented byte only after 0xC3.
  EXPECT_EQ(inCapitals("`{~"), "@[^");
  EXPECT_EQ(inCapitals("\xA7"), "\xA7");
  EXPECT_EQ(inCapitals("ПИ"), "ПИ");
}

TEST_F(Dictionary, SortsItsLettersAndNamesTheirCharacters) {
  // The order is that of the bytes, so the small a follows the capitals.
  EXPECT_THAT(initials(), ElementsAre("A", "B", "a"));
  EXPECT_EQ(dictionary.getLetteraPimbo(2), dictionary.getLetteraObj("B"));
  // Bob starts with B too, but has the higher key, 9. Bice gives the letter its name and its
  // number, 2.
  EXPECT_EQ(dictionary.getLetteraObj("B")->getNomePimbo(), "Bice");
  // "Àda" does not count as a name for A, which therefore keeps number 0.
  EXPECT_EQ(dictionary.getLetteraPimbo(0), dictionary.getLetteraObj("A"));
  for (int id : {1, 3, 9}) EXPECT_EQ(dictionary.getLetteraPimbo(id), nullptr) << id;
}

TEST_F(Dictionary, RefusesWordsWithoutALetterAndOffersOnlyTheLettersOfCharacters) {
  std::string data = kData;
  const std::string words = R"(<parole language="it">)";
  // The new words go right behind the opening tag of the Italian list. Two of them have no usable
  // initial; the Hebrew one is sound and gets a letter of its own.
  data.insert(data.find(words) + words.size(),
              "<parola key=\"none\" val=\"\" mp3=\"1\"/><parola key=\"bad\" val=\"B\x80\" mp3=\"1\"/>"
              "<parola key=\"abba\" val=\"אבא\" mp3=\"1\"/>");
  game.addFixture("dizionarioData.xml", data);
  // Drops whatever the load in the fixture reported, so that the next check sees this load alone.
  takeBadAssets();
  dictionary.loadConfiguration();
  EXPECT_THAT(takeBadAssets(), ElementsAre("dizionarioData.xml"));
  EXPECT_THAT(initials(), ElementsAre("A", "B", "a", "א"));
  // A, with character 0, and the Hebrew letter have no hero in the menu.
  EXPECT_THAT(dictionary.getMenuLetters(), ElementsAre(dictionary.getLetteraObj("B")));
}

TEST_F(Dictionary, DrawsOnlyVoicedWordsThatFit) {
  // Both limits include their own length: "Banana" has 6 letters and passes 4 to 6, but not 4 to
  // 5. A colour comes only when asked for, so the plain query for B leaves out "blu".
  const struct {
    const char* initial;
    WordQuery query;
    std::set<std::string> keys;
  } cases[] = {{"B", {}, {"banana", "bue"}},
               {"B", {.cat = Colour}, {"blu"}},
               {"B", {.cat = Animal}, {"bue"}},
               {"B", {.lineeGame = true}, {"bue"}},
               {"B", {.minLength = 4, .maxLength = 6}, {"banana"}},
               {"B", {.minLength = 4, .maxLength = 5}, {}},
               {"A", {.maxLength = 10}, {"ten"}},
               {"C", {}, {}}};
  for (const auto& [initial, query, keys] : cases) {
    std::set<std::string> drawn;
    // Draws are random; forty of them make it all but certain that each of the few fitting words
    // turns up.
    for (int i = 0; i < 40; ++i) {
      if (const ParolaObj* word = dictionary.getParola(initial, query)) drawn.insert(word->getKey());
    }
    EXPECT_EQ(drawn, keys);
  }
}

TEST_F(Dictionary, SpeaksAPhraseFileAfterFile) {
  // Each file lasts two seconds, which the check of the time below relies on.
  for (const char* file : {"Bravo_it.mp3", "BICE_it.mp3", "East_zh.mp3"}) game.addFixture(file, silentMp3(2));
  EXPECT_THAT(heard(dictionary.getAudioSequenceFrase(77)), IsEmpty());

  const double start = game.seconds();
  // The unknown phrase 77 is passed over without a gap or an end to the rest. Two files of 2
  // seconds take 4, which shows that they play one after the other.
  EXPECT_THAT(heard(dictionary.getAudioSequenceFrase({1, 77, 1})),
              ElementsAre("Bravo_it.mp3", "Bravo_it.mp3"));
  EXPECT_NEAR(game.seconds() - start, 4, 0.2);

  // With a current letter and a word the placeholders speak as well; without them only "Bravo" was
  // heard. The minimum of 6 letters leaves "banana" as the one word that can be drawn.
  manager.setCurrentLettera(dictionary.getLetteraObj("B"));
  EXPECT_THAT(
      heard(dictionary.getAudioSequenceFrase(1, dictionary.getParola("B", {.minLength = 6}))),
      ElementsAre("LET_B_it.mp3", "Bravo_it.mp3", "BANANA_it.mp3", "BICE_it.mp3", "LET_B_EUF_it.mp3"));

  // Chinese takes its phrases from the oriental list, and only after a new load.
  setCurrentAudioLanguage("zh");
  dictionary.loadConfiguration();
  EXPECT_THAT(heard(dictionary.getAudioSequenceFrase(1)), ElementsAre("East_zh.mp3"));
}

TEST_F(Dictionary, AReloadLeavesNoLetterOrWordOfTheLastBehind) {
  // Gives the manager a word of the old dictionary to hold on to; the ASSERT makes sure that there
  // is one to lose.
  keysOfSequence("B");
  ASSERT_NE(manager.getParolaGioco4(), nullptr);
  setCurrentAudioLanguage("zh");
  dictionary.loadConfiguration();
  EXPECT_THAT(initials(), ElementsAre("Z"));
  // The manager hands out pointers to letters and words, so those of the last load must be gone
  // and not left pointing at old data.
  EXPECT_EQ(manager.getCurrentLettera(), nullptr);
  EXPECT_EQ(manager.getParolaGioco4(), nullptr);
}

TEST_F(Dictionary, ALettersSequenceHoldsTheGamesThatItHasWordsFor) {
  // Plays a letter's sequence 100 times and collects the keys seen at each place. Sequences may
  // differ in length, so the list grows to the longest. If six keys are equally likely, one is
  // missed in fewer than one of a million runs.
  const auto keysByPlace = [&](const std::string& letter) {
    std::vector<std::set<int>> places;
    for (int i = 0; i < 100; ++i) {
      const std::vector<int> keys = keysOfSequence(letter);
      places.resize(std::max(places.size(), keys.size()));
      for (std::size_t place = 0; place < keys.size(); ++place) places[place].insert(keys[place]);
    }
    return places;
  };
  using Places = std::vector<std::set<int>>;
  // The one word that A can offer has ten letters, and its sequence ends after three places. The
  // small a has a word of three letters and goes on to a fourth.
  EXPECT_EQ(keysByPlace("A"), (Places{{1}, {4, 5}, {7, 8, 9, 11}}));
  EXPECT_EQ(keysByPlace("a"), (Places{{1}, {-1}, {7, 8, 9, 11}, {14}}));
  EXPECT_EQ(keysByPlace("B"), (Places{{1}, {2, 3}, {6, 7, 8, 9, 10, 11}, {12, 13, 14}}));
  // Uses what the last sequence of B left in the manager, so it has to come after that check.
  for (auto [key, word] : {std::pair{6, "bue"}, {10, "blu"}, {12, "banana"}}) {
    manager.setKey(key);
    EXPECT_EQ(manager.getParolaGioco3()->getKey(), word);
  }
}

// Runs on the sample assets and not on a fixture, so a picture or skeleton that is reported as bad
// fails it.
TEST(SampleDictionary, DressesEveryCharacter) {
  Game game;
  for (int id = 0; id <= 32; ++id) EXPECT_NE(DizionarioObj::createBrumino(id), nullptr);
  EXPECT_THAT(takeBadAssets(), IsEmpty());
}

class SampleLanguage : public TestWithParam<std::string_view> {};

TEST_P(SampleLanguage, HasEveryLetterWithItsWordsPicturesAndVoices) {
  const std::string language(GetParam());
  Game game({.language = language});
  DizionarioObj& dictionary = DizionarioObj::sharedInstance();
  dictionary.loadConfiguration();
  ASSERT_EQ(dictionary.getList_LettereObj().size(), 26u);

  std::set<std::string> files;
  // The letters have to come in the order of their characters, numbered from 1 to 26 without a
  // gap.
  for (int id = 1; const LetteraObj& letter : dictionary.getList_LettereObj()) {
    EXPECT_EQ(letter.getIdPimbo(), id++);
    files.insert(fmt::format("{}_{}.mp3", asciiUpper(letter.getNomePimbo()), language));
    for (const char* form : {"", "_EUF", "_FON"}) files.insert(letterVoice(letter.getLettera(), form));
    // Each letter needs at least one word of 7 letters or fewer.
    EXPECT_NE(letter.getRandomParola({.maxLength = 7}), nullptr) << letter.getLettera();
    // One draw in four asks for a colour. A letter may have none, so an empty draw is skipped.
    for (int i = 0; i < 100; ++i) {
      const ParolaObj* word = letter.getRandomParola({.cat = i % 4 ? Any : Colour});
      if (!word) continue;
      files.insert({fmt::format("{}_{}.mp3", word->getKey(), language),
                    fmt::format("obj_{}.png", asciiLower(word->getKey()))});
    }
  }
  // The set has gathered each name once, so a missing file is reported once however often its word
  // was drawn.
  for (const std::string& file : files) EXPECT_TRUE(Files::exists(file)) << file;

  // Phrases may contain a letter, a name or a word, so A is made current and one of its words goes
  // along.
  GameManager::sharedInstance().setCurrentLettera(dictionary.getLetteraObj("A"));
  Node* speaker = game.show(create<Node>());
  for (auto [first, last] : {std::pair{1, 3}, {6, 22}, {26, 26}, {30, 46}, {48, 49}, {51, 51}, {53, 56}}) {
    for (int id = first; id <= last; ++id) {
      game.sounds.clear();
      speaker->runAction(dictionary.getAudioSequenceFrase(id, dictionary.getParola("A")));
      // The phrase is over when its speaker has no action left. Its sounds are looked at only
      // then.
      EXPECT_TRUE(game.waitUntil([&] { return speaker->getNumberOfRunningActions() == 0; }, 8)) << id;
      EXPECT_THAT(game.sounds.played(), Not(IsEmpty())) << id;
    }
  }
  EXPECT_THAT(takeBadAssets(), IsEmpty());
}

// The language becomes the end of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, SampleLanguage, ValuesIn(kAudioLanguages),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace fennimo
