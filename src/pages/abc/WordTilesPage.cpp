/*
 * Rebuilds a word from letter tiles, step after step. nextStep sweeps the old step away, cuts the
 * slots and tiles to the word's length, letters them and leaves their entrance to bringTiles. A
 * correct drop leaves a lettered copy on the slot, and eventWordDone follows once list A is empty.
 * Slots, tiles and copies are all gathered in stepNodes_, which is what the next sweep clears.
 */
#include "pages/abc/WordTilesPage.h"

#include <algorithm>

#include "core/dictionary/Spelling.h"
#include "pages/common/StepNodes.h"

namespace fennimo {
namespace {

constexpr float kTileLetterSize = 120;

const PLOVA_LabelTTF* labelOf(const Node& node) {
  const auto labels = node.childrenOfType<PLOVA_LabelTTF>();
  return labels.empty() ? nullptr : labels.front();
}

}  // namespace

// The qualified name reaches the free function; without it the call would find this member again
// and never end.
std::string WordTilesPage::letterOn(const Node& node) { return fennimo::letterOn(node); }

bool WordTilesPage::nextStep() {
  if (!AssociationPage::nextStep()) return false;
  sweepStep();
  letters_ = splitCharacters(inCapitals(getWord().getValue()));
  // The template keeps a step without slots, and the data may not hold the word: such a step is passed over.
  while (!trimToWord() || !everyTileHasASlot()) {
    // Skipped steps need no sweep, as their slots and tiles join the background only in
    // setUpTiles.
    if (!AssociationPage::nextStep()) return false;
  }
  setUpTiles();
  bringTiles();
  return true;
}

void WordTilesPage::sweepStep() {
  if (stepNodes_.empty()) return;
  shrinkAway(stepNodes_);
  runAction(sequence(delay(0.6f), soundEffect("flip.mp3")));
  if (look_.restsBetweenSteps) {
    cheer(*mascot_);
    mascot_->nextInput(INPUT_CLOSE_OPEN_BACK);
  }
}

bool WordTilesPage::trimToWord() {
  const auto length = std::ssize(letters_);
  auto& slots = assObjectListB_;
  auto& tiles = assObjectListA_;
  // Refusing an empty word also makes sure that, whenever something is removed below, a last slot
  // and one before it exist.
  if (length == 0 || std::ssize(slots) < length || std::ssize(tiles) < length) return false;

  const int removed = static_cast<int>(std::ssize(slots) - length);
  for (int i = 0; i < removed; ++i) {
    // With 3 letters and slots 0 to 4, slot 4 takes the place of slot 3, which goes, then that of
    // slot 2. Slots 0, 1 and 4 stay, and of five tiles 0, 1 and 4 too, so the last pair is kept.
    const auto beforeLast = slots.end() - 2;
    slots.back()->placeAt((*beforeLast)->getFinalPos());
    slots.erase(beforeLast);
    if (std::ssize(tiles) > length) tiles.erase(tiles.end() - 2);
  }
  // Tiles beyond the letters would have none to bear.
  tiles.resize(length);
  setUpSlots(removed);
  return true;
}

bool WordTilesPage::everyTileHasASlot() const {
  return std::ranges::all_of(assObjectListA_, [this](const auto& tile) { return slotOf(*tile) != nullptr; });
}

void WordTilesPage::setUpSlots(int removed) {
  slotPositions_.clear();
  for (int i = 0; const auto& slot : assObjectListB_) {
    const Size size = slot->getBoundingBox().size;
    // Half a slot's width for each one removed: with 2 gone and slots 100 wide, the row moves 100
    // to the right.
    const Vec2 at = slot->getPosition() + Vec2{removed * 0.5f * size.width, 0};
    slot->setPosition(at);
    slot->setFinalPos(at + Vec2{look_.placedAt.x * size.width, look_.placedAt.y * size.height});
    slotPositions_.push_back(at);
    addLetterLabel(*slot, letters_[i++], look_.slotLetterAt, look_.slotLetterSize, look_.slotLetterColour);
  }
}

void WordTilesPage::setUpTiles() {
  for (const auto& slot : assObjectListB_) addToStep(*slot);
  for (int i = 0; const auto& tile : assObjectListA_) {
    addToStep(*tile);
    addLetterLabel(*tile, letters_[i++], look_.tileLetterAt, kTileLetterSize, kWhite);
  }
}

void WordTilesPage::addToStep(Node& node) {
  getSfondo()->addChild(&node, look_.z);
  stepNodes_.emplace_back(&node);
}

AssociationObject* WordTilesPage::slotOf(const AssociationObject& tile) const {
  const auto slot =
      std::ranges::find_if(assObjectListB_, [&](const auto& b) { return tile.belongsWith(*b); });
  return slot == assObjectListB_.end() ? nullptr : slot->get();
}

void WordTilesPage::eventAssociationTouchBegan(AssociationObject* tile) {
  MascotAssociationPage::eventAssociationTouchBegan(tile);
  if (const PLOVA_LabelTTF* label = labelOf(*tile))
    copyLetterLabel(*label, *getcurrentObj(), kTileLetterSize);
}

void WordTilesPage::eventAssociationOk(AssociationObject* tile, AssociationObject* slot) {
  if (look_.twinsShareSlots) slot->setTag(kFilledSlotTag);
  mascot_->setRandomIdleEnabled(true);
  // The final position is used, not the slot's own, as it includes placedAt and any swap between
  // twins.
  Sprite* placed = addSprite(*getSfondo(), tile->getFileName(), slot->getFinalPos(), look_.z);
  stepNodes_.emplace_back(placed);
  if (const PLOVA_LabelTTF* label = labelOf(*tile)) copyLetterLabel(*label, *placed, kTileLetterSize);
  playSound("attach.mp3");
  if (assObjectListA_.empty()) eventWordDone();
}

void WordTilesPage::eventAssociationUncorrected(AssociationObject* tile, AssociationObject* slot) {
  // Twin letters look alike, so a tile may fill the other's free slot: the two slots trade places, and on
  // the next frame the tile is over its own.
  if (look_.twinsShareSlots && letterOn(*tile) == letterOn(*slot)) {
    AssociationObject* own = slotOf(*tile);
    if (own && slot->getTag() != kFilledSlotTag) {
      // Only the final positions are swapped; the slots themselves stay where they are. In a word
      // with two A's, the first A's tile dropped on the second slot now belongs there, and the
      // second tile belongs to the first slot.
      const Vec2 ownPlace = own->getFinalPos();
      own->setFinalPos(slot->getFinalPos());
      slot->setFinalPos(ownPlace);
      // Marked at once, so that no other twin can swap with this slot before the tile has settled.
      // Returning here also keeps the drop from counting as a mistake.
      own->setTag(kFilledSlotTag);
      return;
    }
  }
  MascotAssociationPage::eventAssociationUncorrected(tile, slot);
}

}  // namespace fennimo
