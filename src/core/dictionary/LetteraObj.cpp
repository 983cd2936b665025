/*
 * Gathers pointers to the words that pass every condition of a query and lets chance pick one.
 * They point into the letter's own vector, so a later `insertParola` may invalidate a word
 * returned earlier.
 */
#include "core/dictionary/LetteraObj.h"

#include "engine/base/Random.h"
#include "engine/base/Utf8.h"

namespace fennimo {
namespace {

bool fits(const ParolaObj& word, const WordQuery& query) {
  using enum enParolaObjCategory;
  // Counted in characters, not bytes: "più" has length 3, though it takes 4 bytes.
  const auto length = std::ssize(engine::decodeUtf8(word.getValue()));
  return word.getAudioExist() && length >= query.minLength && length <= query.maxLength &&
         (query.cat == Any ? word.getCat() != Colour : word.getCat() == query.cat) &&
         (word.getIsLineeGame() || !query.lineeGame);
}

}  // namespace

const ParolaObj* LetteraObj::getRandomParola(const WordQuery& query) const {
  std::vector<const ParolaObj*> candidates;
  for (const ParolaObj& word : words_) {
    if (fits(word, query)) candidates.push_back(&word);
  }
  return candidates.empty() ? nullptr : engine::randomOf(candidates);
}

}  // namespace fennimo
