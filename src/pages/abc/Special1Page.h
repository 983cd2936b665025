#pragma once

#include <string>
#include <vector>

#include "templates/EsploraPage.h"

namespace fennimo {

class LetteraObj;

/// Word pictures: the character flies with its cape up over a landscape of pictures, each with its word's
/// first letter beside it, and the balloon shows a letter. The child flies to a picture of that letter,
/// which flies off while its word is spoken. The template's numbers are places in the dictionary's list
/// of letters.
class Special1Page : public EsploraPage {
 public:
  bool init() override;
  void update(float seconds) override;

  /// The dictionary's letters as the game began.
  const std::vector<std::string>& getLetters() const { return letters_; }

 protected:
  bool nextStep() override;
  void eventGroupCatched(EsploraGroup* group) override;
  void startHappynessAnimation();

 private:
  void addWordGroups();
  /// Gives a group to the letter at `number` on a free place of its word's kind. False when none of 30 words
  /// found a place.
  bool addWordGroup(int number, const LetteraObj& letter, std::vector<configEsploraPosition>& free);

  std::vector<std::string> letters_;
};

}  // namespace fennimo
