/*
 * Runs the alphabet board as a chain of timed actions. After the spoken introduction startAlfabeto
 * shows the tiles one by one, alfabetoEnded selects the first and drops a gift, and taps on the
 * gift lead through openGift to showWord, which hands the board back and starts the hint timer.
 * The vectors tiles_, places_ and letters_ run in parallel, so one index serves all three. Taps
 * pass two gates: touchEnable_, and isBusy, which looks at the actions running on the page itself.
 */
#include "pages/abc/Special5Page.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/dictionary/DizionarioObj.h"
#include "core/dictionary/Spelling.h"
#include "core/effects/FollowBone.h"
#include "pages/common/Explosion.h"
#include "pages/common/HintWiggle.h"

namespace fennimo {
namespace {

constexpr int kSecondsForAnEnd = 50;

// Places are fractions of the background.
constexpr Vec2 kMiddle{0.5f, 0.535f};  ///< Of the board, where a letter is shown and a gift opens.
// Fractions above 1 lie off the background: a gift starts over its top edge, and at kGiftGone it
// has left past the right one.
constexpr Vec2 kGiftAbove{0.72f, 1.3f};
constexpr float kGiftFloor = 0.24f;
constexpr float kGiftGone = 1.2f;
constexpr int kColumns = 9;
constexpr Vec2 kFirstPlace{0.3f, 0.85f};  ///< Of the row above the first, which stays empty.
constexpr Vec2 kPlaceStep{0.05f, 0.12f};
constexpr float kTileScale = 0.15f;  ///< In its place; 1 while it is shown.

constexpr int kCrackTags[] = {1, 2};
constexpr int kPictureZ = 1;
constexpr int kGiftZ = 1;
constexpr float kFirstHint = 3, kHint = 7;  ///< Seconds after a gift has been opened, and otherwise.

}  // namespace

Special5Page::Special5Page() : FreePlayPage(kSecondsForAnEnd) {}

bool Special5Page::init() {
  if (!FreePlayPage::init()) return false;
  playTheme("maintheme_1.mp3");
  loadSfondo("Alfabeto_bg.jpg");
  Sprite& board = *getSfondo();
  const Size size = sfondoSize();

  BruminoObject* owl = addMascot({.skeleton = "skin_ESAGONO_ABC",
                                  .skin = "gufo",
                                  .scale = 0.17f,
                                  .at = {0.27f, 0.175f},
                                  .mirrored = true});
  Sprite* hat = addSprite(*this, "Alfabeto_gufo_cappello.png", {});
  hat->setScale(board.getScale());
  followBone(*hat, *owl, {"CAPPELLO", {0, 0}});
  owl->startFSM();

  // Without its picture there is no gift, and gift_ stays null; the board still works, so code
  // that uses the gift checks for it first.
  if (const auto gift = create<PLOVA_TouchObject>("Alfabeto_regalo01.png")) {
    gift_ = board.addChild(gift, kGiftZ);
    gift_->setPosition(size.at(kGiftAbove));
    gift_->setSelectorRelease([this](PLOVA_TouchObject*) { onRegaloClick(); });
    // Both cracks lie over the middle of the gift from the start. Their opacity, not a counter,
    // records how often the gift has been tapped.
    for (const int tag : kCrackTags) {
      addSprite(*gift_, fmt::format("Alfabeto_rottura_{}.png", tag), gift_->getContentSize().at(0.5f, 0.5f))
          ->setTag(tag);
    }
  }
  wordPanel_->setPicture("Alfabeto_panel_regalo.png");
  wordPanel_->setScale(0);
  board.addChild(wordPanel_, kPictureZ);
  selectionMark_->setPicture("Alfabeto_lettera_selected.png");
  selectionMark_->setScale(0);
  board.addChild(selectionMark_);

  // A letter without a character or a picture has no tile, and leaves no gap on the board.
  for (const LetteraObj& letter : DizionarioObj::sharedInstance().getList_LettereObj()) {
    // The id becomes the tile's tag, and showWord later finds the letter in the dictionary by it.
    // Ids of 0 or less get no tile.
    const int id = letter.getIdPimbo();
    const auto tile =
        id > 0 ? create<PLOVA_TouchObject>(fmt::format("Scrivi_1_finito{:02d}.png", id)) : nullptr;
    if (!tile) continue;
    const int index = static_cast<int>(tiles_.size());
    // Rows count from 1, as kFirstPlace is one row too high. Index 0 goes to (0.3, 0.73); index 10
    // is in row 2, column 1, at (0.35, 0.61).
    const int row = index / kColumns + 1, column = index % kColumns;
    places_.push_back(size.at(kFirstPlace.x + column * kPlaceStep.x, kFirstPlace.y - row * kPlaceStep.y));
    letters_.push_back(letter.getLettera());
    // Unseen until it is first shown, so that its picture is decoded only then.
    tile->setVisible(false);
    // Scale 0 also tells viewLetter that the tile has not been shown yet.
    tile->setScale(0);
    tile->setPosition(places_.back());
    tile->setSelectorRelease([this](PLOVA_TouchObject* tapped) { onSprLetteraClick(*tapped); });
    tiles_.push_back(board.addChild(tile, 0, id));
  }

  selectedLetter_ = 1;
  if (!tiles_.empty()) tiles_.front()->getTexture()->prefetch();
  runAction(sequence(delay(1), DizionarioObj::sharedInstance().getAudioSequenceFrase({30, 31}), delay(0.5f),
                     call([this] { startAlfabeto(); })));
  trackScreen("Special5 ABC");
  return true;
}

// Gives the tile's place on the board even while the tile is moving or in the middle. A node that
// is not one of the tiles gets its present position.
Vec2 Special5Page::placeOf(const Node& tile) const {
  const auto found = std::ranges::find(tiles_, &tile);
  return found == tiles_.end() ? tile.getPosition() : places_[found - tiles_.begin()];
}

// Queues the whole show as one sequence on the page, which keeps isBusy true until the last
// letter. Each tile gets 2 s, just the time viewLetter needs to bring it to its place, so the next
// one appears as it lands.
void Special5Page::startAlfabeto() {
  std::vector<ActionPtr> steps;
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    steps.push_back(call([this, i] {
      if (i + 1 < tiles_.size()) tiles_[i + 1]->getTexture()->prefetch();  // while this one is shown
      viewLetter(*tiles_[i]);
    }));
    steps.push_back(delay(2));
  }
  steps.push_back(call([this] { alfabetoEnded(); }));
  runAction(sequence(std::move(steps)));
}

// Shows a tile in the middle and sends it to its place, both in the opening show and after a tap.
// A first showing starts in the middle and waits 1.5 s; a later one travels there for 0.5 s and
// waits 1 s. Either way it lands after 2 s and the touch callback comes at 2.5 s.
void Special5Page::viewLetter(PLOVA_TouchObject& tile) {
  setTouchEnable(false);
  selectedLetter_ = tile.getTag();
  const bool first = tile.getScale() == 0;
  tile.setVisible(true);
  const Vec2 middle = sfondoSize().at(kMiddle);
  tile.setLocalZOrder(1);
  // In the opening show a new letter starts every 2 s, so the callback of the one before comes 0.5
  // s into it. The number captured here is then smaller than lettersShown_, and touches stay off.
  tile.runAction(sequence(first ? place(middle) : moveTo(0.5f, middle), delay(first ? 1.5f : 1),
                          moveTo(0.5f, placeOf(tile)), call([&tile] { tile.setLocalZOrder(0); }), delay(0.5f),
                          call([this, shown = ++lettersShown_] {
                            // Only the letter shown last gives the board back.
                            if (shown == lettersShown_) setTouchEnable(true);
                          })));
  // Runs beside the movement and takes the same 2 s: it grows, stays large for 1 s, and shrinks on
  // the way to its place.
  tile.runAction(sequence(scaleTo(0.5f, 1), delay(1), scaleTo(0.5f, kTileScale)));

  const auto index = std::ranges::find(tiles_, &tile) - tiles_.begin();
  if (index < std::ssize(letters_))
    runAction(sequence(delay(0.5f), soundEffect(letterVoice(letters_[index]))));
}

void Special5Page::alfabetoEnded() {
  // An empty board has no letter to give a gift for.
  if (tiles_.empty()) return;
  selectionMark_->setScale(0);
  selectionMark_->setPosition(places_.front());
  selectionMark_->runAction(backOut(scaleTo(0.5f, 1)));
  // The show left the last letter selected, so the choice goes back to the first, where the mark
  // now stands.
  selectedLetter_ = tiles_.front()->getTag();
  cadutaRegalo();
}

// Uses the same gift node each time: a new picture from 1 to 7, back above the board, visible
// again, and with both cracks hidden so that the count of taps starts afresh.
void Special5Page::cadutaRegalo() {
  if (!gift_) return;
  gift_->setPicture(fmt::format("Alfabeto_regalo0{}.png", randomBelow(7) + 1));
  gift_->setPosition(sfondoSize().at(kGiftAbove));
  gift_->setVisible(true);
  for (const int tag : kCrackTags) {
    if (Node* crack = gift_->getChildByTag<Node>(tag)) crack->setOpacity(0);
  }
  gift_->runAction(bounceOut(moveTo(1, {gift_->getPositionX(), kGiftFloor * sfondoSize().height})));
  runAction(sequence(delay(0.3f), soundEffect("tap.mp3")));
}

// Actions on the page block taps, unless the hint timer is among them. Those on tiles, the gift or
// the mark do not count, so a gift can be tapped while it still shakes.
bool Special5Page::isBusy() const { return getNumberOfRunningActions() > 0 && !hasAction(kHintTimerTag); }

void Special5Page::onSprLetteraClick(PLOVA_TouchObject& tile) {
  if (isBusy() || !touchEnable_) return;
  // Hints stay off from here until showWord starts the timer again, after the next gift has been
  // opened.
  stopHint();
  viewLetter(tile);
  // A hint may have left the mark faded.
  selectionMark_->stopAllActions();
  selectionMark_->setScale(0);
  selectionMark_->setOpacity(255);
  selectionMark_->setPosition(placeOf(tile));
  // The 2 s let the tile land before the mark grows around its place.
  selectionMark_->runAction(sequence(delay(2), backOut(scaleTo(0.5f, 1))));
  if (gift_) {
    // Ends a fall or a shake still under way, which would work against the slide. A gift already
    // opened slides off unseen, and cadutaRegalo makes it visible again.
    gift_->stopAllActions();
    gift_->runAction(sequence(backIn(moveTo(1, {kGiftGone * sfondoSize().width, gift_->getPositionY()})),
                              delay(0.5f), call([this] { cadutaRegalo(); })));
  }
}

void Special5Page::onRegaloClick() {
  if (isBusy() || !touchEnable_ || !gift_ || !gift_->isVisible()) return;
  // One shake lasts 0.8 s. A tap during it, or during the fall, starts no second shake but still
  // counts below.
  if (gift_->getNumberOfRunningActions() == 0) {
    gift_->runAction(
        repeat(sequence(rotateTo(0.1f, 5), rotateTo(0.1f, 0), rotateTo(0.1f, -5), rotateTo(0.1f, 0)), 2));
  }
  Node* firstCrack = gift_->getChildByTag<Node>(kCrackTags[0]);
  Node* secondCrack = gift_->getChildByTag<Node>(kCrackTags[1]);
  const auto tear = [](Node* crack) {
    if (crack) crack->setOpacity(255);
    playSound(oneOfSounds("cartaPacco_", 3));
  };
  // The first tap shows the first crack, the second tap the other, and the third opens the gift. A
  // crack without a picture is passed over, so the gift then opens a tap sooner.
  if (firstCrack && firstCrack->getOpacity() == 0) {
    tear(firstCrack);
  } else if (secondCrack && secondCrack->getOpacity() == 0) {
    tear(secondCrack);
  } else {
    openGift();
  }
}

void Special5Page::openGift() {
  setTouchEnable(false);
  gift_->stopAllActions();
  // The gift is hidden, not removed, as cadutaRegalo uses it again. No new one falls until a tile
  // is tapped.
  gift_->setVisible(false);
  const Vec2 at = gift_->getPosition();
  explodeAt(*getSfondo(), at);
  selectionMark_->setScale(0);
  giftOpened_ = true;
  showWord(at);
}

// Shows a random word of the selected letter, growing from where the gift was. Each way out must
// turn touches on again and start the hint timer, since openGift has turned touches off.
void Special5Page::showWord(Vec2 from) {
  auto& dictionary = DizionarioObj::sharedInstance();
  const LetteraObj* letter = dictionary.getLetteraPimbo(selectedLetter_);
  if (letter) GameManager::sharedInstance().setCurrentLettera(letter);
  const ParolaObj* word = letter ? letter->getRandomParola() : nullptr;
  if (!word) {
    // Nothing to show: the board is the child's again at once.
    setTouchEnable(true);
    startHint();
    return;
  }

  ActionPtr sentence = word->getAudioExist()
                           ? dictionary.getAudioSequenceFrase(randomOf(std::array{41, 42, 48}), word)
                           : delay(2);
  // Read before the sentence is moved into the picture's sequence. The panel waits as long, so
  // both fade together: without audio, after 0.5 s of movement and 2 s of rest.
  const auto seconds = static_cast<float>(sentence->duration());
  const Vec2 middle = sfondoSize().at(kMiddle);
  Sprite* picture =
      addSprite(*getSfondo(), fmt::format("obj_{}.png", asciiLower(word->getKey())), from, kPictureZ);
  picture->setScale(0);
  picture->runAction(scaleTo(0.5f, 1));
  picture->runAction(sequence(moveTo(0.5f, middle), std::move(sentence), fadeOut(0.8f), call([this] {
                                setTouchEnable(true);
                                startHint();
                              }),
                              removeSelf()));
  wordPanel_->stopAllActions();
  // The panel serves every word, so the fade and scale left by the last one are undone first.
  wordPanel_->setPosition(from);
  wordPanel_->setScale(0);
  wordPanel_->setOpacity(255);
  wordPanel_->runAction(scaleTo(0.5f, 1));
  wordPanel_->runAction(sequence(moveTo(0.5f, middle), delay(seconds), fadeOut(0.8f)));
}

// Stopping the old timer first keeps a single one running. The flag is cleared as it is read, so
// only the first wait after a gift is 3 s; the timer then renews itself every 7 s.
void Special5Page::startHint() {
  stopActionByTag(kHintTimerTag);
  runAfter(
      std::exchange(giftOpened_, false) ? kFirstHint : kHint,
      [this] {
        eventShowHint();
        startHint();
      },
      kHintTimerTag);
}

void Special5Page::stopHint() {
  stopActionByTag(kHintTimerTag);
  for (PLOVA_TouchObject* tile : tiles_) {
    tile->stopAllActionsByTag(kHintTag);
    // A wiggle may be cut off in mid-turn, which would leave the tile askew.
    tile->setRotation(0);
  }
}

// Draws attention to a tile without selecting it: selectedLetter_ stays as it was, and so does the
// letter the gift is for.
void Special5Page::eventShowHint() {
  if (tiles_.empty()) return;
  PLOVA_TouchObject& tile = *randomOf(tiles_);
  wiggleForHint(tile);
  // The mark goes back as it was, hidden and ready to show the next choice.
  selectionMark_->stopAllActions();
  selectionMark_->setPosition(placeOf(tile));
  // Full size but clear, so that the mark appears by its fade and not by growing as it does for a
  // choice.
  selectionMark_->setScale(1);
  selectionMark_->setOpacity(0);
  selectionMark_->runAction(
      sequence(fadeIn(0.2f), hintWiggle(selectionMark_->getRotation(), WiggleBells::Silent), fadeOut(0.2f),
               call([this] {
                 selectionMark_->setScale(0);
                 selectionMark_->setOpacity(255);
               })),
      kHintTag);
}

}  // namespace fennimo
