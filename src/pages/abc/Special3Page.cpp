/*
 * Runs rounds in which letter cards are matched with caged animals. `drawLetters` settles how many
 * pairs the round has and which letters they get, and `showStep` then uses one index for a card,
 * its letter and the animal in its cage. Picking up a card hides it and puts its letter on the
 * copy being dragged. A match opens the cage, lets the animal jump out and removes the card. Once
 * no cards are left, the cages slide away and the next round starts.
 */
#include "pages/abc/Special3Page.h"

#include "core/Sounds.h"
#include "core/dictionary/Spelling.h"
#include "pages/abc/LetterFrame.h"
#include "pages/common/HintWiggle.h"

namespace fennimo {
namespace {

/// What a cage holds, by tag.
enum CagePart { kClosedFront = 1, kOpenFront = 2, kAnimal = 3 };
/// The letter on a card.
constexpr int kCardLabelTag = 1;
constexpr float kLetterSize = 120;

constexpr std::string_view kPicturePrefix = "obj_";
constexpr std::string_view kPictureEnding = ".png";

/// Each letter has a word of this category, and the cage of its card holds that animal.
constexpr WordQuery kAnimals{.cat = enParolaObjCategory::Animal};

/// The word key that names an animal's picture.
std::string keyOfPicture(const std::string& file) {
  // Keeps the unsigned subtraction below from wrapping. "obj_cat.png" has 11 characters, less 4 in
  // front and 4 behind, which leaves "cat".
  if (file.size() < kPicturePrefix.size() + kPictureEnding.size()) return "";
  return file.substr(kPicturePrefix.size(), file.size() - kPicturePrefix.size() - kPictureEnding.size());
}

}  // namespace

bool Special3Page::init() {
  if (!AssociationPage::init()) return false;
  playTheme("maintheme_2.mp3");
  loadSfondo();
  mascot_ = addLetterMascot(*getSfondo(), 1 + randomBelow(26),
                            {.scale = 0.13f, .at = {0.5f, 0.28f}, .mirrored = true});
  addCelebration(abcCelebration(BalloonsModality::Crossing, 0.27f, 0.3f));
  mascot_->startFSM();
  nextStep();
  sayPhrases(*this, {26, 20});
  trackScreen("Special3 ABC");
  return true;
}

bool Special3Page::nextStep() {
  if (!AssociationPage::nextStep()) return false;
  drawLetters();
  // A round that is left with nothing to match would wait for ever.
  if (assObjectListA_.empty()) return nextStep();
  showStep();
  return true;
}

void Special3Page::drawLetters() {
  // Each letter at most once a round, and only those with an animal to stand in the cage.
  std::vector<std::string> candidates;
  for (const LetteraObj* letter : DizionarioObj::sharedInstance().getMenuLetters()) {
    // The word drawn here only proves that the letter has an animal; `showStep` looks up the one
    // to show.
    if (letter->getRandomParola(kAnimals)) candidates.push_back(letter->getLettera());
  }
  // Shuffled before the list is cut, so that which letters drop out is left to chance.
  shuffle(candidates);
  // A card needs its cage, and a cage its letter: what is left over leaves the round.
  const auto pairs = std::min({assObjectListA_.size(), assObjectListB_.size(), candidates.size()});
  // Four cards, four cages and three letters make three pairs. `letters_` is cut to the same
  // number, so that `showStep` can index it by card and by cage.
  keepPairs(static_cast<int>(pairs));
  candidates.resize(pairs);
  letters_ = std::move(candidates);
}

void Special3Page::showStep() {
  Sprite& sfondo = *getSfondo();
  // One or two pairs are shown at full size, three or more at three quarters.
  const float scale = assObjectListB_.size() < 3 ? 1 : 0.75f;
  for (int i = 0; const auto& card : assObjectListA_) {
    // The card starts below the background's lower edge and rises to its final place, the first
    // after 0.1 s and each further one 0.1 s later.
    card->setPosition(card->getPositionX(), -0.4f * sfondo.getContentSize().height);
    card->setScale(scale);
    sfondo.addChild(card, 1);
    addLetterLabel(*card, letters_[i], {0.72f, 0.42f}, kLetterSize)->setTag(kCardLabelTag);
    card->runAction(sequence(delay((i + 1) / 10.f), backOut(moveTo(1, card->getFinalPos()))));
    ++i;
  }
  for (int i = 0; const auto& cage : assObjectListB_) {
    cage->setScale(0);
    sfondo.addChild(cage);
    // The cage takes the letter with its own index, which is what makes it the partner of the card
    // with that index.
    const ParolaObj* animal = DizionarioObj::sharedInstance().getParola(letters_[i++], kAnimals);
    const std::string picture =
        animal ? std::string(kPicturePrefix) + asciiLower(animal->getKey()) + std::string(kPictureEnding)
               : "";
    Sprite* inside = addSprite(*cage, picture, pointInContent(*cage, 0.45f, 0.55f));
    inside->setScale(0.55f);
    inside->setTag(kAnimal);
    const Vec2 middle = pointInContent(*cage, 0.5f, 0.5f);
    addSprite(*cage, "Special_3_gabbia_davanti_chiusa.png", middle)->setTag(kClosedFront);
    Sprite* open = addSprite(*cage, "Special_3_gabbia_davanti_aperta.png", middle);
    open->setTag(kOpenFront);
    // Both fronts are there from the start at the same spot, so a match opens the cage by
    // exchanging their opacities.
    open->setOpacity(0);
    cage->runAction(sequence(delay(0.5f), backOut(scaleTo(1, scale))));
  }
  runAction(sequence(delay(0.8f), soundEffect("slide_whistle_up.mp3")));
}

void Special3Page::eventShowHint() {
  if (AssociationObject* card = objectToHint()) wiggleForHint(*card);
}

void Special3Page::eventAssociationTouchBegan(AssociationObject* card) {
  card->setVisible(false);
  if (Node* copy = getcurrentObj()) {
    // The card is drawn inside the scaled background, so both scales count: 0.5 for the background
    // and 0.75 for the card make 0.375.
    copy->setScale(getSfondo()->getScale() * card->getScale());
    if (const auto* label = card->getChildByTag<PLOVA_LabelTTF>(kCardLabelTag))
      copyLetterLabel(*label, *copy, kLetterSize);
  }
  playSound("detach.mp3");
}

void Special3Page::eventAssociationUncorrected(AssociationObject*, AssociationObject*) {
  mascot_->handleInput(INPUT_NO);
}

void Special3Page::eventAssociationOk(AssociationObject* card, AssociationObject* cage) {
  const Size cageSize = cage->getContentSize();
  if (Node* closed = cage->getChildByTag<Node>(kClosedFront)) closed->setOpacity(0);
  if (Node* open = cage->getChildByTag<Node>(kOpenFront)) open->setOpacity(255);
  if (auto* animal = cage->getChildByTag<Sprite>(kAnimal)) {
    // The fronts were added after the animal, so it is raised to jump out in front of them. It
    // lands at 1.2 cage widths, past the cage's right edge.
    animal->setLocalZOrder(1);
    animal->runAction(jumpTo(0.5f, {1.2f * cageSize.width, animal->getPositionY()}, cageSize.height / 2, 1));
    // The word is found again through the picture's file name. A cage that was given no picture
    // yields an empty key and no voice.
    if (const std::string key = keyOfPicture(animal->getFileName()); !key.empty()) playSound(wordVoice(key));
  }
  cage->runAction(moveBy(0.5f, {-0.1f * getSfondo()->getContentSize().width, 0}));
  card->removeFromParent();
  playSound("attach.mp3");
  if (assObjectListA_.empty()) clearCages();
}

void Special3Page::clearCages() {
  const float away = 1.5f * getSfondo()->getContentSize().width;
  for (int i = 0; const auto& cage : assObjectListB_) {
    // The starts are 0.04 s apart. The last of four cages leaves at 1.16 s and is gone at 2.16 s,
    // just before the next round at 2.2 s.
    cage->runAction(
        sequence(delay(1), delay(++i / 25.f), backIn(moveTo(1, {away, cage->getPositionY()})), removeSelf()));
  }
  runAction(sequence(delay(1.4f), soundEffect("flip.mp3")));
  runAfter(2.2f, [this] { nextStep(); });
}

}  // namespace fennimo
