/*
 * Builds the dictionary for the voices' language and answers questions about it. Loading files
 * each word under its initial, creating letters as they turn up, then gives the letters their
 * characters, and last reads the phrases as lists of tokens. Lookups hand out pointers into the
 * letter list, so a load first makes the game state forget its own. A phrase is spoken by turning
 * its tokens into sound files, some of which depend on the current letter or a given word, and
 * chaining them into one action. Mascots come from a fixed table, independent of any load.
 */
#include "core/dictionary/DizionarioObj.h"

#include <algorithm>

#include "PLOVA/host/Localization.h"
#include "PLOVA/host/PLOVA_Bridge.h"
#include "core/GameManager.h"
#include "core/Sounds.h"
#include "core/data/DataFile.h"
#include "core/dictionary/Spelling.h"
#include "core/effects/Mascots.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Utf8.h"

namespace fennimo {
namespace {

constexpr char kFile[] = "dizionarioData.xml";
/// In characters: what the word card has room for.
constexpr std::size_t kLongestWord = 10;
// With nine of them, the phrases that praise have the ids 32 to 40.
constexpr int kFirstExclamation = 32;
constexpr int kExclamations = 9;

// The shape selects the skeleton and atlas files, which several characters share; the skin tells
// those characters apart.
struct Character {
  int id;
  const char* shape;
  const char* skin;
};

// The ids jump from 26 to 31, so a row is found by its id and not by its index.
constexpr Character kCharacters[] = {
    {1, "TRIANGOLO", "riccio supereroe"},
    {2, "QUADRATO", "orso polare supereroe"},
    {3, "ESAGONO", "panda rosso supereroe"},
    {4, "CERCHIO", "tartaruga supereroe"},
    {5, "QUADRATO", "criceto supereroe"},
    {6, "ESAGONO", "volpe supereroe"},
    {7, "CERCHIO", "tigre supereroe"},
    {8, "QUADRATO", "cavallo variant supereroe"},
    {9, "ROMBO", "pipistrello supereroe"},
    {10, "TRIANGOLO", "bufala supereroe"},
    {11, "ROMBO", "gallo supereroe"},
    {12, "TRIANGOLO", "scimmia supereroe"},
    {13, "ESAGONO", "coccodrillo supereroe"},
    {14, "QUADRATO", "pecora nera supereroe"},
    {15, "CERCHIO", "pinguino supereroe"},
    {16, "ROMBO", "bulldog supereroe"},
    {17, "CERCHIO", "civetta supereroe"},
    {18, "QUADRATO", "scozzese supereroe"},
    {19, "CERCHIO", "fenicottero supereroe"},
    {20, "ROMBO", "toro supereroe"},
    {21, "CERCHIO", "kanguro supereroe"},
    {22, "TRIANGOLO", "koala supereroe"},
    {23, "ESAGONO", "elefante supereroe"},
    {24, "QUADRATO", "panda supereroe"},
    {25, "ESAGONO", "procione supereroe"},
    {26, "TRIANGOLO", "zebra supereroe"},
    {31, "ESAGONO", "gufo"},
};

/// The first of `items` whose `field` is `value`; null if none.
template <class Items, class Value, class Field>
auto* findBy(Items& items, const Value& value, Field field) {
  // `field` may be a data member or a getter, as std::ranges::find calls either one on each item.
  const auto item = std::ranges::find(items, value, field);
  // The pointer leads into the container itself, so it is good only until the items move or go.
  return item == std::end(items) ? nullptr : &*item;
}

/// No other language stands in for these voices.
std::string voiceFile(std::string_view stem) {
  return fmt::format("{}_{}.mp3", stem, currentAudioLanguage());
}

/// The file that a phrase's token stands for; empty when it needs a letter or a word and there is none.
std::string fileOfToken(const std::string& token, const LetteraObj* letter, const ParolaObj* word) {
  // Tokens that start with # and are listed here depend on the letter or the word; any other token
  // is itself the stem of a voice file.
  if (token == "#lettera1") return letter ? letterVoice(letter->getLettera()) : "";
  if (token == "#lettera2") return letter ? letterVoice(letter->getLettera(), "_EUF") : "";
  if (token == "#nome") return letter ? voiceFile(asciiUpper(letter->getNomePimbo())) : "";
  if (token == "#parola") return word ? wordVoice(word->getKey()) : "";
  return voiceFile(token);
}

}  // namespace

std::string letterVoice(const std::string& letter, std::string_view form) {
  // For "a" with the form "_EUF" the stem is LET_A_EUF, and voiceFile adds the language and
  // ".mp3".
  return voiceFile(fmt::format("LET_{}{}", asciiUpper(letter.substr(0, 1)), form));
}

std::string wordVoice(const std::string& key) { return voiceFile(asciiUpper(key)); }

DizionarioObj& DizionarioObj::sharedInstance() { return immortal<DizionarioObj>(); }

void DizionarioObj::loadConfiguration() {
  // Letters are added to the list, not assigned, so the old ones must go first.
  unloadConfiguration();
  const DataFile file(kFile);
  const std::string language = currentAudioLanguage();
  readWords(file, language);
  // Names attach to letters that the words have created, so this has to follow readWords.
  readNames(file);
  readPhrases(file, language);
}

void DizionarioObj::unloadConfiguration() {
  // This comes before the clearing, so that the game state never holds a letter or word that is
  // already destroyed. The phrases stay until readPhrases replaces them.
  GameManager::sharedInstance().forgetLetterAndWords();
  letters_.clear();
}

void DizionarioObj::readWords(const DataFile& file, const std::string& language) {
  for (pugi::xml_node element : file.all(fmt::format("data/parole[@language='{}']/parola", language))) {
    ParolaObj word(textOf(element, "key"), textOf(element, "val"), intOf(element, "cat"),
                   intOf(element, "mp3"), intOf(element, "lin"));
    // Such a word would have no letter to be filed under.
    if (word.getValue().empty() || !isValidUtf8(word.getValue())) {
      reportBadAsset(kFile, fmt::format("has a word that is empty or not UTF-8 (key \"{}\")", word.getKey()));
      continue;
    }
    const auto initial = initialOf(word.getValue());
    // Length is counted in decoded characters, not bytes: a word of ten accented letters still
    // fits although it takes more than ten bytes. Words that are too long or have no initial are
    // left out without a report.
    if (!initial || decodeUtf8(word.getValue()).size() > kLongestWord) continue;
    LetteraObj* letter = findBy(letters_, *initial, &LetteraObj::getLettera);
    // Adding a letter can move all the others in memory, so `letter` is looked up afresh for each
    // word.
    if (!letter) letter = &letters_.emplace_back(*initial);
    letter->insertParola(std::move(word));
  }
  // Sorting waits until all words are in, and it moves letters too, so no pointer to one may be
  // kept across it.
  std::ranges::sort(letters_, {}, &LetteraObj::getLettera);
}

void DizionarioObj::readNames(const DataFile& file) {
  for (pugi::xml_node element : file.all("data/nomi/nome")) {
    const std::string name = textOf(element, "val");
    // A name whose letter has no words is dropped. If two names fit one letter, the later one
    // wins.
    if (LetteraObj* letter = findBy(letters_, name.substr(0, 1), &LetteraObj::getLettera)) {
      letter->setIdPimbo(intOf(element, "key"));
      letter->setNomePimbo(name);
    }
  }
}

void DizionarioObj::readPhrases(const DataFile& file, const std::string& language) {
  // Chinese and Japanese share one set of phrases and the remaining languages the other; the
  // tokens get their language only when they become file names.
  const char* set = language == "zh" || language == "ja" ? "oriental" : "default";
  phrases_.clear();
  for (pugi::xml_node element : file.all(fmt::format("data/frasi[@language='{}']/frase", set))) {
    std::vector<std::string> tokens;
    for (pugi::xml_node child : element.children()) tokens.emplace_back(child.text().get());
    // If an id occurs twice, the first phrase stays.
    phrases_.try_emplace(intOf(element, "id"), std::move(tokens));
  }
}

const LetteraObj* DizionarioObj::getLetteraObj(const std::string& initial) const {
  return findBy(letters_, initial, &LetteraObj::getLettera);
}

const LetteraObj* DizionarioObj::getLetteraPimbo(int id) const {
  return findBy(letters_, id, &LetteraObj::getIdPimbo);
}

std::vector<const LetteraObj*> DizionarioObj::getMenuLetters() const {
  std::vector<const LetteraObj*> offered;
  for (const LetteraObj& letter : letters_) {
    const int id = letter.getIdPimbo();
    // The range test leaves out letters without a menu character. The comparison by address keeps
    // only the first letter if several carry the same id, since getLetteraPimbo returns the first
    // match.
    if (id >= 1 && id <= kLastLetterCharacter && getLetteraPimbo(id) == &letter) offered.push_back(&letter);
  }
  return offered;
}

const ParolaObj* DizionarioObj::getParola(const std::string& initial, const WordQuery& query) const {
  const LetteraObj* letter = getLetteraObj(initial);
  return letter ? letter->getRandomParola(query) : nullptr;
}

ActionPtr DizionarioObj::getAudioSequenceFrase(int id, const ParolaObj* word) const {
  const auto phrase = phrases_.find(id);
  if (phrase == phrases_.end()) return sequence();
  std::vector<ActionPtr> steps;
  for (const std::string& token : phrase->second) {
    // The current letter is taken while the action is being built, so a change of letter before it
    // runs has no effect on it.
    const std::string file = fileOfToken(token, GameManager::sharedInstance().getCurrentLettera(), word);
    // A token with nothing to say adds neither sound nor pause, and the rest of the phrase closes
    // up.
    if (file.empty()) continue;
    steps.push_back(soundEffect(file));
    // The pause lasts as long as the recording, which holds back the next token and makes the
    // whole action as long as the speech.
    steps.push_back(delay(PLOVA_Bridge::sharedBridge().getAudioDuration(file)));
  }
  return sequence(std::move(steps));
}

ActionPtr DizionarioObj::getAudioSequenceFrase(const std::vector<int>& ids) const {
  std::vector<ActionPtr> phrases;
  // No word is passed on, so "#parola" tokens are silent in phrases spoken this way.
  for (int id : ids) phrases.push_back(getAudioSequenceFrase(id));
  return sequence(std::move(phrases));
}

int DizionarioObj::getRandomIdEsclamazione() { return kFirstExclamation + randomBelow(kExclamations); }

RefPtr<BruminoObject> DizionarioObj::createBrumino(int id, const std::string& skeletonEnding) {
  const Character* character = findBy(kCharacters, id, &Character::id);
  if (!character) return makeMascot("", "", "");
  const std::string files = fmt::format("skin_{}_ABC", character->shape);
  // The ending goes into the skeleton's name only, and the atlas is the shape's usual one.
  // Character 9 without an ending uses skin_ROMBO_ABC.skel and skin_ROMBO_ABC.atlas.
  return makeMascot(files + skeletonEnding + ".skel", files + ".atlas", character->skin);
}

}  // namespace fennimo
