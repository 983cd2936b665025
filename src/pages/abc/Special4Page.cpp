/*
 * Ties the letters of a round to frames and pieces by index alone. dressStep shuffles the letters
 * and tags piece i with i; dressTarget and labelPiece later turn a frame's index or a piece's tag
 * back into a letter through letterOf. The letters must therefore be settled before a frame or
 * piece is labelled.
 */
#include "pages/abc/Special4Page.h"

#include "pages/abc/LetterFrame.h"

namespace fennimo {
namespace {

/// A letter in small letters, in the running-text font.
void addSmallLetter(Node& parent, const std::string& letter, Vec2 at, float size) {
  const auto label = create<PLOVA_LabelTTF>(letter, kTrebuchet, size, false);
  label->toLower();
  label->setColor(kLetterBlue);
  label->setPosition(parent.getContentSize().at(at));
  parent.addChild(label);
}

}  // namespace

Special4Page::Special4Page()
    : SideBarPage({.bar = "Special_4_barra.png", .backgroundStem = "Special_4_bg0", .backgrounds = 4}) {}

bool Special4Page::init() {
  if (!SideBarPage::init()) return false;
  playTheme("maintheme_1.mp3");
  loadSfondo();
  addSideBar();
  nextStep();
  sayPhrases(*this, randomBool() ? std::vector{21, 22} : std::vector{26, 21});
  addCelebration(abcCelebration(BalloonsModality::Rising, 0.3f, 0.6f));
  trackScreen("Special4 ABC");
  return true;
}

void Special4Page::dressStep() {
  // Each letter at most once a round; a round with more pairs than letters loses the pairs beyond them.
  letters_.clear();
  for (const LetteraObj* letter : DizionarioObj::sharedInstance().getMenuLetters())
    letters_.push_back(letter->getLettera());
  shuffle(letters_);
  // Pairs are cut before letters, as the resize below reads the list that is left. With 5 letters
  // and 3 pairs, 3 letters stay; with 3 letters and 5 pairs, 3 pairs do.
  keepPairs(std::ssize(letters_));
  letters_.resize(std::min(letters_.size(), assObjectListA_.size()));
  for (int i = 0; const auto& piece : assObjectListA_) piece->setTag(i++);
}

// Null for an index outside the round, on which the callers add no label. The pointer goes into
// letters_, so it holds only until the next dressStep refills it.
const std::string* Special4Page::letterOf(int index) const {
  return index >= 0 && index < std::ssize(letters_) ? &letters_[index] : nullptr;
}

void Special4Page::dressTarget(AssociationObject& frame, int index) {
  const std::string* letter = letterOf(index);
  if (!letter) return;
  addLetterLabel(frame, *letter, {0.5f, 0.5f}, 160)->toUpper();
  addSmallLetter(frame, *letter, {0.7f, 0.3f}, 80);
}

void Special4Page::labelPiece(Node& holder, const AssociationObject& piece) const {
  if (const std::string* letter = letterOf(piece.getTag()))
    addSmallLetter(holder, *letter, {0.5f, 0.5f}, 160);
}

void Special4Page::cheerStep() {
  SideBarPage::cheerStep();
  sayPhrases(*this, {DizionarioObj::getRandomIdEsclamazione()}, 0.5f);
}

}  // namespace fennimo
