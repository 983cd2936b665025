/*
 * Builds a card with a word's picture and its spelling in capitals, and places it just off the
 * screen and on it for the panel to move between. When the word has audio, init also starts a
 * spoken sequence whose last step closes the panel.
 */
#include "pages/abc/ABC_BookPanel.h"

#include "core/Layout.h"
#include "core/dictionary/Spelling.h"
#include "engine/base/Random.h"
#include "pages/abc/LetterFrame.h"

namespace fennimo {
namespace {

constexpr int kWordPhrases[] = {41, 42, 48, 55, 56};
constexpr int kColourPhrase = 49;

}  // namespace

// The whole name is lowered, key included: the key "Mela" gives "obj_mela.png".
std::string wordPicture(const ParolaObj& word) { return asciiLower("obj_" + word.getKey() + ".png"); }

bool ABC_BookPanel::init() {
  if (!PLOVA_PanelLayer::init()) return false;
  panel_ = addChild(create<Sprite>("scheda_obj_ABC.png"));
  if (!panel_) return false;
  // With the anchor at the bottom right, x 0.92 is the card's right edge and y 0 its bottom. The
  // card is 88% of the screen's height, so one full height lower hides it completely.
  panel_->setAnchorPoint({1, 0});
  scaleToHeightPercent(*panel_, *this, 88);
  setPositionPanelIn(getScreenSize().at(0.92f, 0));
  setPositionPanelOut(getScreenSize().at(0.92f, -1));

  addSprite(*panel_, wordPicture(word_), panel_->getContentSize().middle());
  addLetterLabel(*panel_, inCapitals(word_.getValue()), {0.5f, 0.1f}, 100)->showShadow();
  // Without audio nothing is spoken or timed, and the card stays until something else closes it.
  if (word_.getAudioExist()) speakAndClose();
  return true;
}

void ABC_BookPanel::speakAndClose() {
  const DizionarioObj& dictionary = DizionarioObj::sharedInstance();
  const int phrase = word_.getCat() == enParolaObjCategory::Colour ? kColourPhrase : randomOf(kWordPhrases);
  // The phrase gets a pointer to the panel's own copy of the word, and the panel itself runs the
  // action, so both last as long as the sequence needs them.
  runAction(sequence(dictionary.getAudioSequenceFrase(DizionarioObj::getRandomIdEsclamazione()), delay(0.5f),
                     dictionary.getAudioSequenceFrase(phrase, &word_), delay(1),
                     call([this] { closePanel(); })));
}

}  // namespace fennimo
