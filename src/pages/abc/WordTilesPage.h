#pragma once

#include <string>
#include <vector>

#include "pages/abc/WithWordCard.h"
#include "templates/MascotAssociationPage.h"

namespace fennimo {

/// The sequence's word built again from letter tiles. The data's targets (list B) are a row of slots in the
/// word's order, one a letter, and each slot's item (list A) is the tile of its letter, which the child drags
/// back onto its slot. A step is played again with the same word until the data has no more.
///
/// The data may hold more slots and tiles than the word has letters: those before the last are left out, the
/// last slot taking the place of the one before it, and the row moves over to stay where it was centred.
/// A step with fewer slots or tiles than letters is skipped, and so is one in which a tile that is kept
/// belongs to no slot that is: nowhere would take it.
///
/// A page says in its `Look` how the letters show, and brings the tiles on stage in `bringTiles`.
class WordTilesPage : public WithWordCard<MascotAssociationPage> {
 public:
  /// The tag of a slot whose letter is in place, or is on its way to a twin's slot.
  static constexpr int kFilledSlotTag = 1000;
  /// The grey of the letters on the slots.
  static constexpr Color kSlotGrey{166, 166, 166};

  struct Look {
    int z = 0;  ///< Of slots, tiles and placed letters, on the background.
    float slotLetterSize = 120;
    Color slotLetterColour = kSlotGrey;
    Vec2 slotLetterAt{0.5f, 0.4f};  ///< Fractions of the slot.
    Vec2 tileLetterAt{0.5f, 0.4f};  ///< Fractions of the tile.
    /// Where a drop counts and the placed letter stands: the slot's middle moved by fractions of its size.
    Vec2 placedAt{0, 0};
    /// Whether a tile may take the free slot of a twin letter, which looks the same. The slots then swap.
    bool twinsShareSlots = true;
    /// Whether the mascot cheers and then closes its eyes when a step is swept away.
    bool restsBetweenSteps = true;
  };

  explicit WordTilesPage(Look look) : look_(look) {}

  /// The word's characters in capitals, one text each.
  const std::vector<std::string>& getLetters() const { return letters_; }
  /// Where each slot of the step stands on the background, in the word's order.
  const std::vector<Vec2>& getSlotPositions() const { return slotPositions_; }
  /// The slots, tiles and placed letters of the step.
  const Nodes& getStepNodes() const { return stepNodes_; }
  /// The letter that a slot, a tile or a placed letter shows; empty if none.
  static std::string letterOn(const Node& node);

 protected:
  bool nextStep() override;
  void eventAssociationTouchBegan(AssociationObject* tile) override;
  void eventAssociationOk(AssociationObject* tile, AssociationObject* slot) override;
  void eventAssociationUncorrected(AssociationObject* tile, AssociationObject* slot) override;

  /// The tiles are on the background with their letters, tile i of list A bearing letter i: they start
  /// where the page puts them and must end at rest, each at its final position.
  virtual void bringTiles() = 0;
  /// Every tile is in place.
  virtual void eventWordDone() = 0;

  /// The first slot of list B that `tile` belongs to; null if none.
  AssociationObject* slotOf(const AssociationObject& tile) const;

 private:
  void sweepStep();
  /// Leaves out the slots and tiles beyond the word; false when the step has too few.
  bool trimToWord();
  /// Whether each tile left has a slot left to go to.
  bool everyTileHasASlot() const;
  void setUpSlots(int removed);
  void setUpTiles();
  void addToStep(Node& node);

  Look look_;
  std::vector<std::string> letters_;
  std::vector<Vec2> slotPositions_;
  Nodes stepNodes_;
};

}  // namespace fennimo
