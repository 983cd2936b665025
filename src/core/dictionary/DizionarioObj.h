#pragma once

#include <map>
#include <string>
#include <vector>

#include "PLOVA/Prelude.h"
#include "core/dictionary/LetteraObj.h"

namespace fennimo {

class BruminoObject;
class DataFile;

/// The dictionary ("dizionario") of the letters world: the letters and words of the voices' language, each
/// letter's character, and the spoken phrases.
///
/// A letter or word that it hands out is good until the next load, which the letters menu starts while the
/// last page is still on stage. A page copies what it needs after its `init`.
class DizionarioObj {
 public:
  /// The characters 1 to this one stand for letters in the letters menu.
  static constexpr int kLastLetterCharacter = 26;

  /// Empty until its first load.
  static DizionarioObj& sharedInstance();

  /// Replaces everything with what "dizionarioData.xml" holds for the voices' language.
  void loadConfiguration();
  /// Drops the letters with their words, and makes the game state forget them.
  void unloadConfiguration();

  /// In the byte order of their initials.
  const std::vector<LetteraObj>& getList_LettereObj() const { return letters_; }
  /// The letters that the letters menu offers, one for each of its characters, in the same order: the ones
  /// that games draw. A letter without a character, such as one of another alphabet, is not among them.
  std::vector<const LetteraObj*> getMenuLetters() const;

  // Each of these gives null when nothing fits.

  const LetteraObj* getLetteraObj(const std::string& initial) const;
  /// The letter of a character.
  const LetteraObj* getLetteraPimbo(int id) const;
  /// A random word of the letter.
  const ParolaObj* getParola(const std::string& initial, const WordQuery& query = {}) const;

  /// The action that speaks a phrase ("frase") about the current letter and `word`, and lasts as long as the
  /// voice does. For an unknown phrase it does nothing.
  ActionPtr getAudioSequenceFrase(int id, const ParolaObj* word = nullptr) const;
  /// The same for several phrases, one after the other.
  ActionPtr getAudioSequenceFrase(const std::vector<int>& ids) const;
  /// One of the phrases that praise the child.
  static int getRandomIdEsclamazione();

  /// The mascot dressed as a character, not started yet. Never null: an unknown id gives an invisible one.
  /// The menu has skeletons of its own, whose names have an ending.
  static RefPtr<BruminoObject> createBrumino(int id, const std::string& skeletonEnding = {});

 private:
  void readWords(const DataFile& file, const std::string& language);
  void readNames(const DataFile& file);
  void readPhrases(const DataFile& file, const std::string& language);

  std::vector<LetteraObj> letters_;
  std::map<int, std::vector<std::string>> phrases_;
};

/// The file in which the voice says a letter: its name, or with `form` "_EUF" its cheer, "_FON" its sound.
std::string letterVoice(const std::string& letter, std::string_view form = "");
/// The file in which the voice says the word of this key.
std::string wordVoice(const std::string& key);

}  // namespace fennimo
