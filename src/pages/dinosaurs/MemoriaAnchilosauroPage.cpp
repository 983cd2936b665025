/*
 * Runs a two-round game of finding pairs among face-down cards. `nextStep` picks a step and
 * `dealCards` builds, pairs, shuffles and lays out its cards. Two taps then lead through
 * `checkCards` to a match or a miss. `touchActive_` guards the whole cycle: it is off while cards
 * are dealt or compared, and each path that continues the round must turn it on again.
 */
#include "pages/dinosaurs/MemoriaAnchilosauroPage.h"

#include <cmath>
#include <map>
#include <random>

#include <fmt/format.h>

#include "PLOVA/controls/PLOVA_FactoryAnimation.h"
#include "core/GameManager.h"
#include "templates/StepBuilder.h"

namespace fennimo {
namespace {

constexpr int kRounds = 2;

/// Shuffles from the last card down to the second, each swapped with one at or before it. The generator and
/// the draw are written out, so that a seed deals the same cards with any standard library.
void shuffleCards(AssociationObjects& cards, std::uint32_t seed) {
  std::minstd_rand generator(seed);
  // Its numbers run from 1 to its modulus - 1.
  constexpr std::uint32_t kSpan = std::minstd_rand::modulus - 1;
  // With 4 cards `i` takes the values 3, 2 and 1; with none or one the body is not entered.
  for (auto i = static_cast<std::uint32_t>(cards.size()); i-- > 1;) {
    // `fair` is the largest multiple of `choices` within the span, and draws from there up are
    // thrown away. For 4 choices the span of 2147483646 gives 2147483644; keeping the two draws
    // above it would favour the first two places.
    const std::uint32_t choices = i + 1, fair = kSpan - kSpan % choices;
    std::uint32_t drawn;
    do drawn = generator() - 1;
    while (drawn >= fair);
    std::swap(cards[i], cards[drawn % choices]);
  }
}

/// The columns of a grid of `count` cards: the square root rounded up, but a root a hair above a whole number
/// counts as that number.
int columnsFor(int count) {
  // 12 cards have a root of about 3.46 and get 4 columns, while 9 get 3. `count` must be at least
  // 1, since `gridPlace` divides by the result.
  const double root = std::sqrt(count), whole = std::floor(root);
  return static_cast<int>(root - whole <= 0.01 ? whole : whole + 1);
}

/// Leaves out a card that nothing could pair with, so that every round can be finished.
void keepPairs(AssociationObjects& cards) {
  std::map<int, int> perId;
  for (const auto& card : cards) ++perId[card->getIdObj()];
  for (auto card = cards.end(); card != cards.begin();) {
    --card;
    int& count = perId[(*card)->getIdObj()];
    // Going from the back, an id with an odd count loses its last card, and the lowered count then
    // spares the rest. Ids 7, 7, 7, 3 become 7, 7.
    if (count % 2 == 1) {
      --count;
      card = cards.erase(card);
    }
  }
}

Sprite* backOf(const AssociationObject& card) {
  return card.getChildByTag<Sprite>(MemoriaAnchilosauroPage::kBackTag);
}

}  // namespace

bool MemoriaAnchilosauroPage::init() {
  if (!WithMascot<ActivityPage>::init()) return false;
  enableSingleTouch();
  configuration_.loadConfiguration(GameManager::sharedInstance().getKey());
  playTheme("maintheme_3.mp3");
  loadSfondo(configuration_.img);
  mascot_ = addMascot({.skeleton = "skin_QUADRATO_Dinosaurs",
                       .skin = "anchilosauro",
                       .scale = 0.15f,
                       .at = {0.295f, 0.5f},
                       .mirrored = true});
  addCelebration({.pictures = balloonSet("ossa", 6), .balloonScale = 0.26f, .timeSpeed = 0.4f});
  mascot_->startFSM();
  nextStep();
  trackScreen("MemoriaAnchilosauro Dinosaurs");
  return true;
}

bool MemoriaAnchilosauroPage::isFaceUp(const AssociationObject& card) {
  const Sprite* back = backOf(card);
  // A card without a back counts as face up, so it cannot be tapped and does not hold up the end
  // of the round.
  return !back || back->getOpacity() == 0;
}

std::string MemoriaAnchilosauroPage::backFileOf(const std::string& cardFile) {
  constexpr std::size_t kFromEnd = 8;
  const char back = cardFile.size() >= kFromEnd ? cardFile[cardFile.size() - kFromEnd] : '1';
  return fmt::format("Memoria_memory_dorso0{}.png", back);
}

Vec2 MemoriaAnchilosauroPage::gridPlace(int index, int count, Size size) {
  const int columns = columnsFor(count);
  // The division rounds up: 7 cards in 3 columns need 3 rows. In a grid of 400 by 400 the card of
  // index 6 is then in column 1 of row 3, at (100, 300).
  const int rows = (count + columns - 1) / columns;
  const int column = index % columns + 1, row = index / columns + 1;
  return {size.width / static_cast<float>(columns + 1) * static_cast<float>(column),
          size.height / static_cast<float>(rows + 1) * static_cast<float>(row)};
}

const configAssociationStep* MemoriaAnchilosauroPage::stepOfRound(int round) const {
  const auto& steps = configuration_.steps;
  if (round > kRounds || steps.empty()) return nullptr;
  // With a single step the second round plays it again.
  if (round == 1 || steps.size() == 1) return &steps.front();
  // The first step is left out of the draw, as round one has played it: of 3 steps, index 1 or 2
  // comes up.
  return &steps[1 + random32() % (steps.size() - 1)];
}

bool MemoriaAnchilosauroPage::nextStep() {
  setTouchActive(false);
  firstCard_ = nullptr;
  cards_.clear();
  // A step that leaves no pairs uses up its round and the loop tries the next. It ends because
  // `stepOfRound` gives null past `kRounds`.
  while (const configAssociationStep* step = stepOfRound(++nstep_)) {
    dealCards(*step);
    if (!cards_.empty()) return true;
  }
  eventGameEnded();
  return false;
}

void MemoriaAnchilosauroPage::dealCards(const configAssociationStep& step) {
  StepObjects objects = buildStep(configuration_, step);
  cards_ = std::move(objects.listB);
  // The cards of a step that takes every A object are its targets alone.
  if (!step.getAll) std::ranges::move(objects.listA, std::back_inserter(cards_));
  keepPairs(cards_);
  if (cards_.empty()) return;
  // The seed runs from 1 to 9999, leaving out 0, which this generator would treat as 1.
  shuffleCards(cards_, random32() % 9999 + 1);

  if (grid_) grid_->removeFromParent();
  const Size sfondo = sfondoSize();
  grid_ = create<Node>();
  grid_->setContentSize({0.55f * sfondo.width, 1.15f * sfondo.height});
  const Size grid = grid_->getContentSize();
  const int count = std::ssize(cards_), columns = columnsFor(count);
  for (int index = 0; index < count; ++index) {
    AssociationObject& card = *cards_[index];
    card.placeAt(gridPlace(index, count, grid));
    card.setCascadeColorEnabled(true);
    addSprite(card, backFileOf(card.getFileName()), card.getContentSize().middle())->setTag(kBackTag);
    // The floor of 1 keeps the scale below from dividing by zero when a card has no width.
    const float width = std::max(card.getContentSize().width, 1.f);
    card.setScale(0);
    // A card is drawn 1 / 1.4, about 71 percent, of the grid's width divided by the columns: in a
    // grid 1100 wide with 4 columns that is 196 of 275.
    card.runAction(sequence(delay(1), backOut(scaleTo(1, grid.width / (1.4f * width * columns)))));
    grid_->addChild(&card);
  }
  grid_->setAnchorPoint({0.5f, 0.5f});
  grid_->setPosition(onSfondo(0.59f, 0.5f));
  getSfondo()->addChild(grid_);

  // Taps open at 2.1 s, just after the cards reach full size at 2 s.
  runAction(sequence(delay(1), soundEffect("slide_whistle_up.mp3"), delay(1.1f),
                     call([this] { setTouchActive(true); })));
}

bool MemoriaAnchilosauroPage::onTouchBegan(const Touch& touch) {
  if (!touchActive_) return false;
  const RefPtr<AssociationObject> card = objectAt(cards_, touch.location);
  // The test for running actions matters for the first card: until its flip reaches `showFace` its
  // back is still opaque, and a second tap could pair it with itself.
  if (!card || isFaceUp(*card) || card->getNumberOfRunningActions() > 0) return false;
  AssociationObject* turned = card;
  const auto show = [this, turned] { return call([this, turned] { showFace(*turned); }); };
  if (!firstCard_) {
    PLOVA_FactoryAnimation::runFlipSkew(turned, show());
    firstCard_ = card;
    return false;
  }
  // Taps stay off until the comparison is settled, so a third card cannot be turned meanwhile.
  setTouchActive(false);
  PLOVA_FactoryAnimation::runFlipSkew(
      turned, show(), call([this, first = firstCard_, turned] { checkCards(*first, *turned); }));
  return true;
}

void MemoriaAnchilosauroPage::showFace(AssociationObject& card) {
  if (Sprite* back = backOf(card)) back->setOpacity(0);
}

void MemoriaAnchilosauroPage::hideFace(AssociationObject& card) {
  if (Sprite* back = backOf(card)) back->setOpacity(255);
}

void MemoriaAnchilosauroPage::flipCardBack(AssociationObject& card, ActionPtr then) {
  PLOVA_FactoryAnimation::runFlipSkew(&card, call([this, &card] { hideFace(card); }), std::move(then));
}

void MemoriaAnchilosauroPage::rotateCard(AssociationObject& card) {
  PLOVA_FactoryAnimation::runRotationLeftRight(&card, 0);
}

void MemoriaAnchilosauroPage::checkCards(AssociationObject& first, AssociationObject& second) {
  if (first.getIdObj() == second.getIdObj()) {
    eventAssociationOk(first, second);
  } else {
    eventAssociationUncorrected(first, second);
  }
}

void MemoriaAnchilosauroPage::eventAssociationOk(AssociationObject& first, AssociationObject& second) {
  PLOVA_FactoryAnimation::runZoomInOut(&first, 0);
  PLOVA_FactoryAnimation::runZoomInOut(&second, 0);
  mascot_->handleInput(BruminoObject::happynessAnimation());
  firstCard_ = nullptr;
  // Taps come back only while some card is still face down; after the last pair they stay off
  // until the next deal.
  if (!std::ranges::all_of(cards_, [](const auto& card) { return isFaceUp(*card); })) {
    runAfter(1.1f, [this] { setTouchActive(true); });
    return;
  }
  for (const auto& card : cards_)
    card->runAction(sequence(delay(1.5f), backIn(scaleTo(0.8f, 0)), removeSelf()));
  // The cards have shrunk and removed themselves by 2.3 s, before `nextStep` clears the list.
  runAfter(2.5f, [this] { nextStep(); });
}

void MemoriaAnchilosauroPage::eventAssociationUncorrected(AssociationObject& first,
                                                          AssociationObject& second) {
  mascot_->handleInput(INPUT_NO);
  rotateCard(first);
  // The cards rock for a second before turning back. Both turns start together, and only the
  // second card's carries the call that opens taps again.
  first.runAction(sequence(delay(1), call([this, &first] { flipCardBack(first); })));
  rotateCard(second);
  second.runAction(sequence(
      delay(1), call([this, &second] { flipCardBack(second, call([this] { setTouchActive(true); })); })));
  firstCard_ = nullptr;
}

}  // namespace fennimo
