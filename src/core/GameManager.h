#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "PLOVA/PLOVA_GameManager.h"
#include "core/SceneTypes.h"

namespace fennimo {

class LetteraObj;
class ParolaObj;
class PLOVA_PageLayer;

/// Where the child is: the world, the game, the running sequence of games. It also builds every screen.
/// Nothing here is saved.
class GameManager : public PLOVA_GameManager {
 public:
  using SceneTypes = scenes::SceneTypes;

  /// The page class behind a scene type.
  struct Page {
    SceneTypes type;
    std::string_view className;
    const std::type_info* classInfo;
    RefPtr<PLOVA_PageLayer> (*create)();
  };

  /// The game name while no world is open.
  static constexpr char kHubName[] = "Fennimo";

  static GameManager& sharedInstance();

  /// The open world's name, which selects its menu, its keys and its data files.
  const std::string& getGameName() const { return gameName_; }
  void setGameName(std::string name) { gameName_ = std::move(name); }
  /// The game's number within its world, from 1.
  int getKey() const { return key_; }
  void setKey(int key) { key_ = key; }

  // What the menus remember between visits.

  /// The hub's slot of the world last opened.
  int getCurrentSlotIndex() const { return currentSlotIndex_; }
  void setCurrentSlotIndex(int index) { currentSlotIndex_ = index; }
  /// The card on which the two puzzle menus reopen.
  int getCurrentPuzzleColorsSlotIndex() const { return currentPuzzleColorsSlotIndex_; }
  void setCurrentPuzzleColorsSlotIndex(int index) { currentPuzzleColorsSlotIndex_ = index; }
  /// The keys opened in this run, of whatever world.
  const std::vector<int>& getListFounded() const { return listFounded_; }
  /// Adds `key` to them, unless it is there.
  void addToListFounded(int key);
  /// Whether any menu has entered since launch.
  bool getMainPageCreated() const { return mainPageCreated_; }
  void setMainPageCreated(bool created) { mainPageCreated_ = created; }
  /// The music that plays, or would play if music were on. See `playTheme`.
  const std::string& getBackgroundSoundName() const { return backgroundSoundName_; }
  void setBackgroundSoundName(std::string file) { backgroundSoundName_ = std::move(file); }

  // Screens.

  /// Tells the factory which pages exist. The table must outlive it.
  void setPages(std::span<const Page> pages) { pages_ = pages; }
  /// Null when the scene type has no page.
  const Page* findPage(int sceneType) const;
  /// A type without a page, or whose page cannot be built, gives the world's menu, failing that the hub.
  RefPtr<Scene> getScene(int sceneType, bool animateOnEnter) override;
  int getMainScene() const override;
  /// The scene type of the open world's game of `key`.
  int getSceneByKey(int key) const;

  // Sequences: games that follow one another without a visit to the menu.

  /// Whether a finished game leads on to the next of the sequence.
  static bool isSequencePlayOn();
  /// Draws as many keys as the remote configuration asks for, all different and none `excludedKey`.
  void createSequenceScenes(int excludedKey);
  /// Makes the sequence's next game the current one and gives its scene type; the menu's when none is left.
  int gotoIdNextSequenceScene();
  int getIdNextSequenceScene() const override;
  void resetSequenceScene();

  // The letters world. The letter and the words belong to the dictionary.

  /// Makes `letter` the current one and draws its games with their words: two of writing, one about initials
  /// and one about words. A kind of game for which the letter has no word is left out.
  void createSequenceScenes(const LetteraObj* letter);
  /// Null until a letter has been chosen.
  const LetteraObj* getCurrentLettera() const { return currentLettera_; }
  void setCurrentLettera(const LetteraObj* letter) { currentLettera_ = letter; }
  /// The word drawn for the current key, or null: for the third game ("gioco") of a letter and the fourth.
  const ParolaObj* getParolaGioco3() const;
  const ParolaObj* getParolaGioco4() const { return getParolaGioco3(); }
  /// For the dictionary, when its letters and words go.
  void forgetLetterAndWords();

 private:
  std::span<const Page> pages_;
  std::string gameName_ = kHubName;
  std::string backgroundSoundName_ = "maintheme_2.mp3";
  std::vector<int> listFounded_;
  std::vector<int> sequence_;
  std::size_t sequenceIndex_ = 0;
  std::map<int, const ParolaObj*> wordsByKey_;
  const LetteraObj* currentLettera_ = nullptr;
  int key_ = 0;
  int currentSlotIndex_ = 0;
  int currentPuzzleColorsSlotIndex_ = 0;
  bool mainPageCreated_ = false;
};

}  // namespace fennimo
