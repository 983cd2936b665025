#pragma once

#include <limits>
#include <string>
#include <vector>

#include "core/dictionary/ParolaObj.h"

namespace fennimo {

/// What a game asks of its word. Only words that have a voice ever qualify.
struct WordQuery {
  enParolaObjCategory cat = enParolaObjCategory::Any;
  /// In characters, both ends included.
  int minLength = 0;
  int maxLength = std::numeric_limits<int>::max();
  bool lineeGame = false;  ///< True asks for a word that suits the tracing games.
};

/// An initial letter ("lettera") with its words and the character ("pimbo") that stands for it.
class LetteraObj {
 public:
  explicit LetteraObj(std::string initial) : lettera_(std::move(initial)) {}

  /// One character without its accent, in the case that the words have.
  const std::string& getLettera() const { return lettera_; }
  /// 1 to 26; 0 when the dictionary names no character for this letter.
  int getIdPimbo() const { return idPimbo_; }
  void setIdPimbo(int id) { idPimbo_ = id; }
  const std::string& getNomePimbo() const { return nomePimbo_; }
  void setNomePimbo(std::string name) { nomePimbo_ = std::move(name); }

  void insertParola(ParolaObj word) { words_.push_back(std::move(word)); }
  /// One of the words that fit, at random; null when none does.
  const ParolaObj* getRandomParola(const WordQuery& query = {}) const;

 private:
  std::vector<ParolaObj> words_;
  std::string lettera_;
  std::string nomePimbo_;
  int idPimbo_ = 0;
};

}  // namespace fennimo
