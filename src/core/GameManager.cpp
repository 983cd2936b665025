/*
 * Creates scenes from the registered page rows and keeps the sequence of games that the player
 * goes through. A sequence holds keys, not scene types; the current world turns a key into a
 * scene, so the same key can lead to different pages in different worlds. One kind of sequence is
 * a random draw of keys, the other is built around a letter and also picks a word for each game
 * that needs one. The sequence, its index, the current key and the words are shared state:
 * gotoIdNextSequenceScene() moves the key on, and getParolaGioco3() looks the word up by it.
 */
#include "core/GameManager.h"

#include <algorithm>
#include <numeric>

#include "PLOVA/host/StoreKeys.h"
#include "PLOVA/layers/PLOVA_PageLayer.h"
#include "PLOVA/promo/PLOVA_AdvManager.h"
#include "core/World.h"
#include "core/data/Steps.h"
#include "core/dictionary/LetteraObj.h"
#include "engine/base/Immortal.h"
#include "engine/base/Random.h"

namespace fennimo {
namespace {

/// Sequences draw from the keys 1 to this in every world.
constexpr int kSequenceKeys = 32;

/// A game of the letters world and the word that it needs.
struct WordGame {
  int key;
  WordQuery query;
};

// A letter's sequence takes at most one game from this group and one from the next. An empty query
// sets no condition of its own.
constexpr WordGame kInitialGames[] = {{6, {.lineeGame = true}},
                                      {7, {}},
                                      {8, {}},
                                      {9, {}},
                                      {10, {.cat = enParolaObjCategory::Colour}},
                                      {11, {}}};
constexpr WordGame kWordGames[] = {
    {12, {.minLength = 4, .maxLength = 6}},
    {13, {.minLength = 4, .maxLength = 7}},
    {14, {.maxLength = 7}},
    {15, {.cat = enParolaObjCategory::Animal, .minLength = 4, .maxLength = 7}}};

/// Round letters have the games 2 and 3, straight ones 4 and 5. Any other gets -1, which leads to the hub.
int drawSecondWritingGame(const std::string& letter) {
  // The size check matters because find() would also accept a run such as "BCD". Lowercase letters
  // and letters of more than one byte match neither set.
  const auto isAmong = [&](std::string_view letters) {
    return letter.size() == 1 && letters.find(letter) != std::string_view::npos;
  };
  if (isAmong("BCDGJOPQRSU")) return 2 + randomBool();
  if (isAmong("AEFHIKLMNTVWXYZ")) return 4 + randomBool();
  return -1;
}

}  // namespace

GameManager& GameManager::sharedInstance() { return immortal<GameManager>(); }

void GameManager::addToListFounded(int key) {
  if (!contains(listFounded_, key)) listFounded_.push_back(key);
}

const GameManager::Page* GameManager::findPage(int sceneType) const {
  const auto page = std::ranges::find(pages_, sceneType, &Page::type);
  return page == pages_.end() ? nullptr : &*page;
}

RefPtr<Scene> GameManager::getScene(int sceneType, bool animateOnEnter) {
  // Only a type out of range gives null. Within it, a type without a page falls back to the
  // world's menu, then to the hub, and at last to an empty scene.
  if (sceneType < scenes::kHub || sceneType > scenes::kTasseloSecondBucket) return nullptr;
  for (int type : {sceneType, getMainScene(), kHubScene}) {
    const Page* row = findPage(type);
    if (const auto page = row ? row->create() : nullptr) {
      page->setEnablePageLayerAnimationOnEnter(animateOnEnter);
      return create<Scene>(page);
    }
  }
  return create<Scene>();
}

int GameManager::getMainScene() const {
  const World* world = findWorld(gameName_);
  return world ? world->menu : scenes::kHub;
}

int GameManager::getSceneByKey(int key) const {
  const World* world = findWorld(gameName_);
  return world ? world->sceneOf(key) : scenes::kHub;
}

bool GameManager::isSequencePlayOn() { return store().get(keys::kSequenceScenesTestEnabled) == 1; }

void GameManager::createSequenceScenes(int excludedKey) {
  resetSequenceScene();
  sequence_.resize(kSequenceKeys);
  std::iota(sequence_.begin(), sequence_.end(), 1);
  // Leaves 31 keys, or all 32 when the excluded one is not between 1 and 32.
  std::erase(sequence_, excludedKey);
  engine::shuffle(sequence_);
  const int wanted = PLOVA_AdvManager::sharedInstance().getConfigSequenceCount();
  // The front of a shuffled list is a random draw without repeats. Clamping matters because
  // resize() would pad a longer list with zeros: with 31 keys, a wanted 40 gives 31 and a wanted
  // -2 gives none.
  sequence_.resize(std::clamp<int>(wanted, 0, sequence_.size()));
}

int GameManager::gotoIdNextSequenceScene() {
  // The scene is read before the index moves; afterwards it would be the one after. At the end of
  // the sequence the key stays as it was and the result is the main scene.
  const int next = getIdNextSequenceScene();
  if (sequenceIndex_ < sequence_.size()) key_ = sequence_[sequenceIndex_++];
  return next;
}

int GameManager::getIdNextSequenceScene() const {
  return sequenceIndex_ < sequence_.size() ? getSceneByKey(sequence_[sequenceIndex_]) : getMainScene();
}

void GameManager::resetSequenceScene() {
  sequence_.clear();
  sequenceIndex_ = 0;
}

void GameManager::createSequenceScenes(const LetteraObj* letter) {
  resetSequenceScene();
  currentLettera_ = letter;
  // Without a letter the sequence stays empty, so the next scene is the world's menu.
  if (!letter) return;

  const auto addOneOf = [&](std::span<const WordGame> games) {
    std::vector<int> possible;
    for (const WordGame& game : games) {
      // A game is offered only if the letter has a word for it. Words are kept for all the games
      // offered, though just one of them joins the sequence.
      if (const ParolaObj* word = letter->getRandomParola(game.query)) {
        wordsByKey_[game.key] = word;
        possible.push_back(game.key);
      }
    }
    if (!possible.empty()) sequence_.push_back(randomOf(possible));
  };
  // This replaces the whole sequence, so it must come before the two calls that append to it. A
  // "B" may give 1, 3, 8, 13; a group with no fitting word is left out and the sequence is
  // shorter.
  sequence_ = {1, drawSecondWritingGame(letter->getLettera())};
  addOneOf(kInitialGames);
  addOneOf(kWordGames);
}

const ParolaObj* GameManager::getParolaGioco3() const {
  // Keys that were given no word, such as 1, yield null.
  const auto word = wordsByKey_.find(key_);
  return word == wordsByKey_.end() ? nullptr : word->second;
}

void GameManager::forgetLetterAndWords() {
  // The letter and the words are held by pointer, so both are dropped together. The sequence and
  // the current key remain, and getParolaGioco3() gives null from here on until words are drawn
  // again.
  currentLettera_ = nullptr;
  wordsByKey_.clear();
}

}  // namespace fennimo
