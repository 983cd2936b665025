/*
 * Shows four cards of twelve mascots in a carousel, starting on the card stored in GameManager.
 * Mascots are laid out on a card when it is first shown, and mascots_ is switched to the shown
 * card at each change, so the base class works with those alone. A launch stores the card again,
 * so that the menu comes back to it.
 */
#include "menus/mainPuzzleColorsPageLayer.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "engine/actions/Actions.h"
#include "menus/Carousel.h"
#include "menus/MascotTable.h"
#include "menus/MenuLayout.h"
#include "menus/Scenery.h"

namespace fennimo {
namespace {

constexpr int kCards = 4;
// Keys run on across the cards: 1 to 12 are on the first, 13 to 24 on the second, up to 48 on the
// fourth.
constexpr int kGamesPerCard = 12;

constexpr MascotRow kMascots[] = {
    {1, "ROMBO", "bulldog"},
    {2, "CERCHIO", "piccione"},
    {3, "ROMBO", "gallo"},
    {4, "QUADRATO", "criceto"},
    {5, "QUADRATO", "cavallo variant"},
    {6, "CERCHIO", "tartaruga"},
    {7, "QUADRATO", "anatra"},
    {8, "TRIANGOLO", "scimmia"},
    {9, "ROMBO", "iena"},
    {10, "TRIANGOLO", "zebra"},
    {11, "TRIANGOLO", "gatto nero"},
    {12, "CERCHIO", "tigre"},
    {13, "TRIANGOLO", "pastore belga"},
    {14, "ESAGONO", "leone"},
    {15, "QUADRATO", "panda"},
    {16, "QUADRATO", "maiale variant"},
    {17, "QUADRATO", "ippopotamo"},
    {18, "TRIANGOLO", "topo"},
    {19, "ESAGONO", "scoiattolo"},
    {20, "TRIANGOLO", "bufala"},
    {21, "ESAGONO", "coccodrillo"},
    {22, "CERCHIO", "coniglio bianco"},
    {23, "CERCHIO", "fenicottero"},
    {24, "CERCHIO", "lucertola"},
    {25, "ROMBO", "foca"},
    {26, "CERCHIO", "civetta"},
    {27, "QUADRATO", "orso polare"},
    {28, "CERCHIO", "renna"},
    {29, "ESAGONO", "orso"},
    {30, "ESAGONO", "volpe"},
    {31, "CERCHIO", "pinguino"},
    {32, "QUADRATO", "scozzese"},
    {33, "QUADRATO", "barbagianni"},
    {34, "ESAGONO", "gufo"},
    {35, "ESAGONO", "procione"},
    {36, "CERCHIO", "border collie"},
    {37, "QUADRATO", "cane variant"},
    {38, "TRIANGOLO", "asino"},
    {39, "QUADRATO", "ornitorinco"},
    {40, "ESAGONO", "castoro"},
    {41, "ESAGONO", "elefante"},
    {42, "QUADRATO", "pecora nera"},
    {43, "ROMBO", "camaleonte"},
    {44, "ROMBO", "gabbiano"},
    {45, "TRIANGOLO", "koala"},
    {46, "TRIANGOLO", "tacchino"},
    {47, "ROMBO", "pipistrello"},
    {48, "ESAGONO", "puzzola"},
};
/// For any other key.
constexpr MascotRow kDefaultMascot{1, "ROMBO", "camaleonte"};

/// Each card's mascots have files of their own.
RefPtr<BruminoObject> makeCardMascot(int key) {
  const MascotRow* row = findMascot(kMascots, key);
  if (!row) row = &kDefaultMascot;
  // The division is whole, so key 12 gives 11 / 12 + 1 = 1 and key 13 gives 12 / 12 + 1 = 2. It
  // uses the row's key, not the one asked for: an unknown key 60 falls back to row 1 and card 1,
  // where its own number would give a card 5.
  return makeMascot(*row, fmt::format("PuzzleColors_{}", (row->key - 1) / kGamesPerCard + 1));
}

}  // namespace

mainPuzzleColorsPageLayer::mainPuzzleColorsPageLayer()
    : WorldMenu({.keepsMusic = true, .startsSequences = false, .faces = Faces::Few}) {}

Node* mainPuzzleColorsPageLayer::addScenery() {
  // Comes first because the cards take over the background's scale.
  Node* background = addCoverBackground(*this, backgroundName(layoutVariant()));
  PLOVA_SwipeScroll::Slots cards;
  for (int n = 1; n <= kCards; ++n) {
    cards.push_back(create<PLOVA_TouchObject>(fmt::format("main_card_{}.png", n)));
    if (cards.back()) cards.back()->setScale(background->getScale());
  }
  carousel_ =
      addCarousel(*this, std::move(cards), GameManager::sharedInstance().getCurrentPuzzleColorsSlotIndex());
  carousel_->setSelectorSlotChanged([this] { stesuraBottoni(); });
  // Swiping stays off until showHintMain turns it on.
  carousel_->setEnabled(false);
  return background;
}

void mainPuzzleColorsPageLayer::animationIn() {
  WorldMenu::animationIn();
  if (GameManager::sharedInstance().getMainPageCreated()) return;
  // This is when one more mascot would pop up, after the last has started: with 12 mascots, 0.8 +
  // 0.15 * 12 = 2.6 seconds, against 2.45 for the twelfth.
  runAfter(popInDelay(mascots_.size()), [this] { showHintMain(); });
}

void mainPuzzleColorsPageLayer::stesuraBottoni() {
  Node* card = carousel_->getSlot(carousel_->getCurrentSlotId());
  if (!card) return;
  const auto laidOut = card->childrenOfType<BruminoObject>();
  // On a card shown before, this takes its mascots back and the work is done. On a new card it
  // empties the list of the previous card's mascots before the new ones are added.
  mascots_.assign(laidOut.begin(), laidOut.end());
  if (!laidOut.empty()) return;

  const Size size = card->getContentSize();
  // Tags count from 0 and the files from 1. On a card 900 high, a button listed at y 200 is placed
  // at 700.
  for (const auto& button : loadButtonPositions(std::to_string(card->getTag() + 1))) {
    // These files measure y down from the card's top.
    const Vec2 position{button.position.x, size.height - button.position.y};
    addMascotButton(makeCardMascot(button.key), button.key, *card,
                    {.position = position, .scale = 0.1f, .mirrored = position.x < size.width / 2});
  }
}

void mainPuzzleColorsPageLayer::menuButtonRelease(int key) {
  // The end of a swipe is not a tap. The check comes before the index is stored, so a refused tap
  // changes nothing.
  if (carousel_->getHasMoved() || !mayLaunch()) return;
  GameManager::sharedInstance().setCurrentPuzzleColorsSlotIndex(carousel_->getCurrentSlotId());
  WorldMenu::menuButtonRelease(key);
}

void mainPuzzleColorsPageLayer::showHintMain() {
  // If the child starts on another card, there is neither a nudge nor swiping.
  if (carousel_->getCurrentSlotId() != 0) return;
  for (const auto& card : carousel_->getSlots()) {
    const Vec2 nudge = card->getBoundingBox().size.at(0.5f, 0);
    // The two moves cancel out: a card 600 wide goes 300 to the left and 300 back, ending where it
    // began. Swiping is turned on after that, so a swipe cannot mix with the nudge. Each card
    // makes the call, and repeating it changes nothing.
    card->runAction(sequence(moveBy(0.4f, -nudge), sineInOut(moveBy(0.2f, nudge)),
                             call([this] { carousel_->setEnabled(true); })));
  }
}

}  // namespace fennimo
