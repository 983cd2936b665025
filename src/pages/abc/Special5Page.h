#pragma once

#include <string>
#include <vector>

#include "PLOVA/controls/PLOVA_TouchObject.h"
#include "pages/common/FreePlayPage.h"

namespace fennimo {

/// The alphabet board ("alfabeto"), free play: each letter of the dictionary is shown once, growing in the
/// board's middle while its name is spoken, and goes to its place. Then a gift ("regalo") falls for the
/// selected letter. Three taps open it on a picture of a word with that letter, which becomes the letters
/// world's current letter; tapping a tile selects another letter and brings another gift. An owl in a hat
/// looks on, and after a gift the tiles wiggle now and then.
class Special5Page : public FreePlayPage {
 public:
  Special5Page();
  bool init() override;

  /// Whether taps on the tiles and the gift are taken.
  bool getTouchEnable() const { return touchEnable_; }
  void setTouchEnable(bool enable) { touchEnable_ = enable; }
  /// Whether a tap on a tile or the gift would be taken now.
  bool takesTaps() const { return touchEnable_ && !isBusy(); }

  /// In the dictionary's order; each tagged with its letter's character id.
  const std::vector<PLOVA_TouchObject*>& getTiles() const { return tiles_; }
  /// Null when its picture is missing.
  PLOVA_TouchObject* getGift() const { return gift_; }
  /// The character id of the letter whose gift falls.
  int getSelectedLetter() const { return selectedLetter_; }
  Sprite& getSelectionMark() const { return *selectionMark_; }
  Sprite& getWordPanel() const { return *wordPanel_; }

 protected:
  /// A random tile wiggles, ringing, and the selection mark shows on it for as long.
  void eventShowHint() override;

 private:
  void startAlfabeto();
  void viewLetter(PLOVA_TouchObject& tile);
  void alfabetoEnded();
  void cadutaRegalo();
  void onSprLetteraClick(PLOVA_TouchObject& tile);
  void onRegaloClick();
  void openGift();
  void showWord(Vec2 from);

  /// The next hint comes 7 s from now, or 3 s after a gift has been opened.
  void startHint();
  void stopHint();
  /// Whether the page runs something other than the wait for a hint.
  bool isBusy() const;

  Vec2 placeOf(const Node& tile) const;

  PLOVA_TouchObject* gift_ = nullptr;
  RefPtr<Sprite> wordPanel_ = create<Sprite>();
  RefPtr<Sprite> selectionMark_ = create<Sprite>();
  std::vector<PLOVA_TouchObject*> tiles_;
  std::vector<Vec2> places_;          ///< Each tile's place on the board.
  std::vector<std::string> letters_;  ///< Each tile's letter: the dictionary may load again meanwhile.
  int selectedLetter_ = 1;
  int lettersShown_ = 0;
  bool touchEnable_ = false;
  bool giftOpened_ = false;
};

}  // namespace fennimo
