/*
 * Runs a memory game in rounds. `nextStep` labels the tiles, draws three or four of the letters
 * they show, and sends the character behind the board, where `runAnimSequenza` presents them and
 * then opens the board to touch. Each tap is compared with the letter at `next_`, which also picks
 * the tile's colour. A wrong tap starts the attempt again, and the third one replays the letters.
 * After the last right tap the letters are spoken, the tiles scatter and the next round begins. A
 * tile's colour is part of the state: other than white means already tapped.
 */
#include "pages/abc/Special2Page.h"

#include <algorithm>
#include <cctype>

#include "core/GameManager.h"
#include "pages/abc/LetterFrame.h"

namespace fennimo {
namespace {

constexpr Color kWhite{255, 255, 255};
constexpr Color kLetterPurple{106, 51, 196};
constexpr float kLetterSize = 140;
constexpr Vec2 kMascotHome{0.25f, 0.28f};  ///< Of the background's size.
constexpr int kMascotZ = 3;
constexpr int kFrameZ = 2;
constexpr int kTileZ = 1;
/// A tile while it stands out.
constexpr int kRaisedTileZ = 10;
/// The character behind the board.
constexpr int kBehindZ = 0;
constexpr int kLettersThatAreNeverAsked = 8;

ActionPtr setZ(int z) {
  return callWithNode([z](Node& node) { node.setLocalZOrder(z); });
}

/// A tile swells and settles, standing out above the others.
ActionPtr swell(float seconds) {
  return sequence(setZ(kRaisedTileZ), easeOut(scaleTo(seconds, 1.2f), 1), easeIn(scaleTo(seconds, 1), 1),
                  setZ(kTileZ));
}

// The lowest random bit, 0 or 1, gives 3 or 4. More than four would run past `colours_`, which is
// indexed by place in the sequence.
int drawLength() { return (static_cast<int>(random32()) & 1) + 3; }

}  // namespace

bool Special2Page::init() {
  if (!WithMascot::init()) return false;
  playTheme("maintheme_4.mp3");
  loadSfondo();
  const LetteraObj* current = GameManager::sharedInstance().getCurrentLettera();
  int character = 0;
  // Draws from 1 to 26 until the character differs from the current letter's own. Without a
  // current letter the first draw stands.
  do {
    character = randomBelow(26) + 1;
  } while (current && character == current->getIdPimbo());
  mascot_ = addLetterMascot(*getSfondo(), character,
                            {.scale = 0.13f, .at = kMascotHome, .mirrored = true, .z = kMascotZ});
  runAnimFluttuazione();
  mascot_->getSkeleton()->play(BruminoObject::kCapeTrack, "mantello_su");
  mascot_->startFSM();
  frame_ = addProp("Special_2_cornice.png", onSfondo(0.497f, 0.487f), kFrameZ);
  nextStep();
  sayPhrases(*this, {18, 19});
  colours_ = {{153, 203, 255}, {137, 172, 118}, {255, 192, 203}, {233, 116, 81}};
  addCelebration(abcCelebration(BalloonsModality::Crossing, 0.27f, 0.3f));
  trackScreen("Special2 ABC");
  return true;
}

void Special2Page::runAnimFluttuazione() {
  const float height = 0.05f * sfondoSize().height;
  // The way up and the way down are equal, so the hovering does not drift however long it repeats.
  const auto way = [](float dy) { return easeInOut(moveBy(1.2f, {0, dy}), 2); };
  mascot_->runAction(repeatForever(sequence(way(height), way(-height))));
}

bool Special2Page::nextStep() {
  // Done before the template's step, so the old tiles and areas are gone even when that step
  // returns false.
  for (const auto& node : stepNodes_) node->removeFromParent();
  stepNodes_.clear();
  if (!WithMascot::nextStep()) return false;
  // The letters are drawn from what the tiles show. With none to ask for, the round is skipped.
  labelTiles();
  if (!drawSequence()) return nextStep();
  triesLeft_ = kTries;
  mascot_->runAction(sequence(moveTo(1, onSfondo(kMascotHome.x, kMascotHome.y)),
                              call([this] { mascot_->getSkeleton()->setScaleX(-1); })));
  mascot_->setLocalZOrder(kMascotZ);
  frame_->setOpacity(255);
  // Each place swaps with itself or a later one, so no entry is lost or doubled. The sum is on the
  // left because `init` calls this while the list is still empty: `size() - 1` would wrap round to
  // a huge number.
  for (std::size_t i = 0; i + 1 < colours_.size(); ++i)
    std::swap(colours_[i], colours_[i + randomBelow(static_cast<int>(colours_.size() - i))]);
  flyToTheBoard();
  runAction(sequence(delay(2.5f), soundEffect("volo.mp3")));
  return true;
}

void Special2Page::labelTiles() {
  const auto letters = DizionarioObj::sharedInstance().getMenuLetters();
  for (int i = 0; const auto& tile : getAssObjectListB()) {
    getSfondo()->addChild(tile, kTileZ);
    stepNodes_.push_back(tile);
    // Tiles beyond the dictionary's letters stay blank. `letterOf` gives '\0' for them, so they
    // are not drawn for a sequence.
    if (i < std::ssize(letters))
      addLetterLabel(*tile, letters[i]->getLettera(), {0.5f, 0.42f}, kLetterSize, kLetterPurple)->toUpper();
    ++i;
  }
  for (const auto& area : getAssObjectListA()) {
    area->setOpacity(0);
    // The areas need a parent although they are unseen: `onTouchBegan` converts the touch into the
    // parent's space to test them.
    getSfondo()->addChild(area, kTileZ);
    stepNodes_.push_back(area);
  }
}

bool Special2Page::drawSequence() {
  // Only the letters that the board shows, and never the last few of the alphabet.
  const auto letters = DizionarioObj::sharedInstance().getMenuLetters();
  std::vector<char> candidates;
  // With 26 letters the places 0 to 17 can be asked for. `std::ssize` is signed, so a list shorter
  // than eight gives a negative limit and no candidates.
  for (int i = 0; i < std::ssize(letters) - kLettersThatAreNeverAsked; ++i) {
    const std::string& letter = letters[i]->getLettera();
    if (!letter.empty() && getCasella(letter.front())) candidates.push_back(letter.front());
  }
  sequence_.clear();
  next_ = 0;
  // Capped by the number of candidates, since each draw removes one: with two left to choose from,
  // the sequence has two letters and the loop still ends.
  const int length = std::min<int>(drawLength(), std::ssize(candidates));
  while (std::ssize(sequence_) < length) {
    const auto drawn = candidates.begin() + randomBelow(std::ssize(candidates));
    sequence_ += *drawn;
    candidates.erase(drawn);
  }
  return !sequence_.empty();
}

void Special2Page::flyToTheBoard() {
  const Vec2 centre = onSfondo(0.5f, 0.5f);
  // The character changes to the layer behind the board while it is off to the right, then slides
  // in to the middle. The letters begin after 2 + 1.5 + 0.75 + 1 = 5.25 s.
  mascot_->runAction(sequence(delay(2), easeOut(moveTo(1.5f, onSfondo(0.85f, kMascotHome.y)), 0.5f),
                              setZ(kBehindZ), call([this] { mascot_->getSkeleton()->setScaleX(1); }),
                              easeOut(moveTo(0.75f, centre), 0.5f), delay(1),
                              call([this] { runAnimSequenza(false); })));
}

char Special2Page::letterOf(const Node& tile) {
  const auto labels = tile.childrenOfType<PLOVA_LabelTTF>();
  if (labels.empty() || labels.front()->getString().empty()) return '\0';
  // The cast is needed because `std::toupper` is undefined for negative values other than EOF, and
  // a plain char may be negative.
  return static_cast<char>(std::toupper(static_cast<unsigned char>(labels.front()->getString().front())));
}

AssociationObject* Special2Page::getCasella(char letter) const {
  const char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  for (const auto& tile : getAssObjectListB()) {
    if (letterOf(*tile) == wanted && wanted != '\0') return tile;
  }
  return nullptr;
}

void Special2Page::runAnimSequenza(bool fast) {
  mascot_->stopAllActions();
  // `a` is the second at which the next tile starts. Three letters start at 1, 3.5 and 6 at the
  // slow pace, and at 0, 1 and 2 at the fast one. It ends at 8.5 or 3, when the closing swell
  // begins.
  float a = fast ? 0 : 1;
  for (int k = 0; k < std::ssize(sequence_); ++k) {
    AssociationObject* tile = getCasella(sequence_[k]);
    if (!tile) continue;
    const float lift = tile->getBoundingBox().size.height / 2;
    tile->runAction(sequence(delay(a), setZ(kRaisedTileZ),
                             soundEffect(letterVoice(std::string(1, sequence_[k]))), moveBy(0.5f, {0, lift}),
                             moveBy(0.5f, {0, -lift}), setZ(kTileZ), tintTo(0.5f, colours_[k])));
    if (!fast) mascot_->runAction(sequence(delay(a), place(tile->getPosition() - Vec2{0, lift})));
    a += fast ? 1 : 2.5f;
  }
  // Swelling and whitening take 1.25 s, so the tiles are white again before touch returns at `a` +
  // 1.5. A tile still tinted then would be taken for one already tapped.
  for (char letter : sequence_) {
    if (AssociationObject* tile = getCasella(letter))
      tile->runAction(sequence(delay(a), swell(0.75f), tintTo(0.5f, kWhite)));
  }
  mascot_->runAction(sequence(delay(a + 0.5f), moveTo(0.3f, onSfondo(0.5f, 0.5f))));
  runAfter(a + 1.5f, [this] { setTouchActive(true); });
}

bool Special2Page::onTouchBegan(const Touch& touch) {
  if (!getTouchActive()) return false;
  const auto area = std::ranges::find_if(getAssObjectListA(), [&](const auto& a) {
    return a->getParent() && a->getBoundingBox().contains(a->getParent()->convertToNodeSpace(touch.location));
  });
  if (area == getAssObjectListA().end()) return false;
  // Set before the template handles the touch, so that it works with the area that was hit.
  setCurrentObjA(*area);
  return WithMascot::onTouchBegan(touch);
}

void Special2Page::eventAssociationOk(AssociationObject*, AssociationObject* tile) {
  // Found already in this attempt.
  if (tile->getColor() != kWhite) return setTouchActive(true);
  // Stopping a pulse or a wobble midway would leave its size or angle behind, so both are put
  // back.
  tile->stopAllActions();
  tile->setRotation(0);
  tile->setScale(1);
  if (next_ < std::ssize(sequence_) &&
      letterOf(*tile) == std::toupper(static_cast<unsigned char>(sequence_[next_]))) {
    rightTile(*tile);
  } else {
    wrongTile(*tile);
  }
  // A wrong tap has set `next_` to 0 and a round's sequence is not empty, so this holds only after
  // the last right tap.
  if (next_ == std::ssize(sequence_)) sequenceDone();
}

void Special2Page::eventAssociationUncorrected(AssociationObject*, AssociationObject*) {
  mascot_->handleInput(INPUT_NO);
}

void Special2Page::rightTile(AssociationObject& tile) {
  setTouchActive(true);
  tile.runAction(sequence(setZ(kRaisedTileZ), scaleTo(0.15f, 1.2f), scaleTo(0.15f, 1), setZ(kTileZ)));
  // Marks the tile as tapped. The colour has to be read before `next_` moves on.
  tile.setColor(colours_[next_]);
  playSound("detach.mp3");
  ++next_;
}

void Special2Page::wrongTile(AssociationObject& tile) {
  setTouchActive(false);
  mascot_->handleInput(INPUT_NO);
  for (const auto& other : getAssObjectListB()) other->runAction(tintTo(0.5f, kWhite));
  const auto turn = [](float degrees) { return rotateTo(0.2f, degrees); };
  // Two wobbles of four 0.2 s turns last 1.6 s, and the whitening 0.5 s, so both are over when
  // touch or the replay comes at 2 s.
  tile.runAction(repeat(sequence(turn(-10), turn(0), turn(10), turn(0)), 2));
  next_ = 0;
  // Right taps do not restore the count; a replay or a new round does. The replay turns touch on
  // by itself at its end.
  if (--triesLeft_ == 0) {
    triesLeft_ = kTries;
    runAfter(2, [this] { runAnimSequenza(true); });
  } else {
    runAfter(2, [this] { setTouchActive(true); });
  }
}

void Special2Page::sequenceDone() {
  setTouchActive(false);
  playSound("puff.mp3");
  std::vector<ActionPtr> voices;
  for (int k = 0; const char letter : sequence_) {
    // For four letters the pauses add up to 1 + 3 × 0.6 = 2.8 s, just under the 3 s after which
    // the tiles leave.
    voices.push_back(delay(k++ == 0 ? 1 : 0.6f));
    voices.push_back(soundEffect(letterVoice(std::string(1, letter))));
  }
  runAction(sequence(std::move(voices)));
  mascot_->stopAllActions();
  mascot_->setPosition(onSfondo(0.5f, 0.5f));
  runAnimFluttuazione();
  for (char letter : sequence_) {
    if (AssociationObject* tile = getCasella(letter)) tile->runAction(sequence(delay(0.5f), swell(0.75f)));
  }
  runAction(sequence(delay(3), call([this] { runAnimEscapeCaselle(); }), delay(2.5f),
                     call([this] { nextStep(); })));
}

void Special2Page::runAnimEscapeCaselle() {
  mascot_->nextInput(BruminoObject::happynessAnimation());
  const Size board = sfondoSize();
  // Both ends can come up: a draw of 0 gives `from`, and 9999 gives `to`.
  const auto between = [](float from, float to) { return from + (to - from) * randomBelow(10000) / 9999.f; };
  for (const auto& tile : getAssObjectListB()) {
    // The lowest two bits choose among the four sides, and each target lies beyond the board's
    // edge.
    const int side = static_cast<int>(random32()) & 3;
    const float u = randomBelow(10000) / 9999.f;
    const Vec2 away = side == 0   ? Vec2{u * board.width, 1.2f * board.height}
                      : side == 1 ? Vec2{u * board.width, -0.2f * board.height}
                      : side == 2 ? Vec2{-0.1f * board.width, u * board.height}
                                  : Vec2{1.1f * board.width, u * board.height};
    const float turn = (random32() & 1) ? 360.f : -360.f;
    // Twenty turns would take 14 s, so the tile is still spinning when `nextStep` removes it 2.5 s
    // later.
    tile->runAction(
        spawn(moveTo(between(1, 1.5f), away), fadeOut(between(0.5f, 1)), repeat(rotateBy(0.7f, turn), 20)));
  }
  frame_->runAction(fadeOut(0.3f));
}

}  // namespace fennimo
